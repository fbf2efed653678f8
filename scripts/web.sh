#!/usr/bin/env bash
# Builds the planner as one web page, skarvel-planer.html in the folder given
# (build/web unless told): the
# model, the number reading and writing and the plan-file format compiled to
# WebAssembly with Debian's emscripten, the page's script and style, and the
# German words from planner/translations/planner_de.ts and the typical parts
# (packaging/planner/typical.parts), all inside the one
# file, which works opened from disk without a network.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-build/web}
mkdir -p "$out/include" "$out/objects"
# nlohmann-json from Debian, without the rest of the host's headers.
ln -sfn /usr/include/nlohmann "$out/include/nlohmann"
# The optimizer runs on node and needs Debian's acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

sources=(
  planner/model/*.cpp
  planner/output/chart_scale.cpp planner/output/output_keys.cpp planner/output/plan_document.cpp
  planner/output/room_sheet.cpp planner/output/side_view_geometry.cpp planner/output/unit_choice.cpp
  planner/parts/part_fields.cpp planner/parts/part_of_plan.cpp planner/parts/parts_file.cpp
  planner/parts/parts_file_with_part.cpp
  planner/words/messages.cpp
  planner/web/page_drawings.cpp planner/web/page_figures.cpp planner/web/page_history.cpp planner/web/page_parts.cpp planner/web/page_plan.cpp planner/web/web_words.cpp
  planner/web/binding.cpp
)
# Exceptions on, as WebAssembly's own: the plan-file reader catches the JSON
# parser's. -O2, not -Oz: -Oz saves 25 KB of the compressed page but makes the
# solve 1.7 times slower (bench/web/page_bench.mjs).
# The version, as CMake's project gives it to the window and the command.
version=$(sed -nE 's/^project\(skarvel VERSION ([^ )]+).*/\1/p' CMakeLists.txt)
flags=(-std=c++20 -O2 -fwasm-exceptions -I. -I"$out/include" -Wall -Wextra -Werror -ffp-contract=off
  -DSKARVEL_VERSION="\"$version\"")

# Each object is compiled again only when its source or a header is newer.
objects=()
stale=()
for source in "${sources[@]}"; do
  object=$out/objects/$(echo "${source%.cpp}" | tr / _).o
  objects+=("$object")
  if [[ ! -e $object || $source -nt $object || scripts/web.sh -nt $object || CMakeLists.txt -nt $object ||
    -n $(find planner -name '*.h' -newer "$object" -print -quit) ]]; then
    stale+=(-c "$source" -o "$object")
  fi
done
# Two at a time, as the machine has two cores; xargs fails if one fails.
if ((${#stale[@]})); then
  printf '%s\n' "${stale[@]}" | xargs -P 2 -n 4 em++ "${flags[@]}"
fi

# The WebAssembly stays a file of its own: the page carries it compressed
# (assemble.py) and hands it to the module when it starts.
em++ -O2 -fwasm-exceptions "${objects[@]}" -o "$out/planner.js" \
  -s MODULARIZE=1 -s EXPORT_NAME=SkarvelPlanner -s ENVIRONMENT=web \
  -s ALLOW_MEMORY_GROWTH=1 -s FILESYSTEM=0 \
  -s EXPORTED_FUNCTIONS=_skarvel_field_table,_skarvel_solve,_skarvel_room_table,_skarvel_plan_file,_skarvel_open_plan,_skarvel_parts,_skarvel_chart_values,_skarvel_saved_part,_skarvel_history_reset,_skarvel_history_record,_skarvel_history_end_typing,_skarvel_undo,_skarvel_redo,_malloc,_free \
  -s EXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8,HEAPU8

python3 planner/web/catalogue.py planner/translations/planner_de.ts >"$out/catalogue.json"
python3 planner/web/assemble.py planner/web/page.html planner/web/page.css planner/web/page.js planner/web/drawings.js \
  "$out/planner.js" "$out/planner.wasm" "$out/catalogue.json" packaging/planner/typical.parts \
  planner/web/measuring.js >"$out/skarvel-planer.html"
echo "$out/skarvel-planer.html: $(stat -c %s "$out/skarvel-planer.html") bytes"
