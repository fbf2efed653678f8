# Draws the pictures and the icon afresh and fails unless each equals the
# committed file byte for byte: a change to the drawing needs the files
# regenerated (target draw_pictures) in the same commit.
# Usage: cmake -DTOOL=<drawing tool> -DCOMMITTED=<dir> -DOUTPUT=<scratch dir> -P redraw_matches_committed.cmake
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND "${TOOL}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the drawing tool failed: ${result}")
endif()
foreach(name setup_sketch.jpg format_diagram.jpg program_icon.png)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${COMMITTED}/${name}" "${OUTPUT}/${name}"
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${name} differs from what the drawing tool draws now")
  endif()
endforeach()
