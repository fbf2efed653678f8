# Fails when lupdate finds a planner text without a finished German
# translation, or a translation whose text is gone from the sources: lupdate
# runs over the same sources as the translation target, into a copy of the
# committed .ts, so the tree is left as it is.
#
# cmake -DLUPDATE=... -DGENERATE_PROJECT=... -DPROJECT_DESCRIPTION=... -DTS_FILE=... -DWORK_DIR=... -P german_complete.cmake
foreach(variable LUPDATE GENERATE_PROJECT PROJECT_DESCRIPTION TS_FILE WORK_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()
if(NOT EXISTS "${PROJECT_DESCRIPTION}")
  message(FATAL_ERROR "${PROJECT_DESCRIPTION} is missing: the translation target's sources are unknown")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(ts_name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${ts_name}")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DIN_FILE=${PROJECT_DESCRIPTION} -DOUT_FILE=${WORK_DIR}/project.json
          -P "${GENERATE_PROJECT}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the lupdate project could not be written")
endif()
# Without -no-obsolete, so that texts gone from the sources stay as "vanished".
execute_process(
  COMMAND "${LUPDATE}" -project "${WORK_DIR}/project.json" -ts "${copy}" -locations none
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

file(READ "${copy}" ts)
# A ";" would split CMake's lists; the report shows it as ",".
string(REPLACE ";" "," ts "${ts}")
set(faults "")
foreach(kind unfinished vanished obsolete)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"${kind}\""
         found "${ts}")
  foreach(entry IN LISTS found)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${entry}")
    string(APPEND faults "  ${kind}: ${source}\n")
  endforeach()
endforeach()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "${ts_name} is not up to date with the planner's sources (run the "
                      "update_translations target and translate):\n${faults}")
endif()
message(STATUS "${ts_name}: every planner text has its translation")
