#!/usr/bin/env bash
# Checks that every include names its folder and points along the house's
# one-way direction, the graph the README draws:
#   calculator/{program -> window -> pictures}, each also on core and common
#   planner/{window -> command -> texts -> model}; planner/window also on common;
#   planner/texts, planner/command and planner/window also on planner/words -> output -> model;
#   planner/command, planner/window and planner/texts also on planner/output -> model;
#   planner/words, planner/texts, planner/command and planner/window also on planner/parts -> model;
#   planner/web (the web page's binding) on planner/words, planner/output and
#   planner/parts -> model
# (core, common and the planner's model include nothing from the house; core,
# the model, the parts, the output, the words and the web page's binding are
# plain C++ without Qt). The graph cannot drift: an allowed
# edge that no include uses fails, and so does a CMake link against the graph
# or an include whose part the including part's targets do not link.
# Prints every fault and exits 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The parts each part includes from, besides its own: exactly the edges in use.
declare -A allowed=(
  [core]=""
  [common]=""
  [calculator/pictures]="core common"
  [calculator/window]="core common calculator/pictures"
  [calculator/program]="core common calculator/pictures calculator/window"
  [planner/model]=""
  [planner/parts]="planner/model"
  [planner/output]="planner/model"
  [planner/words]="planner/model planner/output planner/parts"
  [planner/texts]="planner/model planner/output planner/parts planner/words"
  [planner/web]="planner/model planner/output planner/parts planner/words"
  [planner/command]="planner/model planner/output planner/parts planner/texts planner/words"
  [planner/window]="common planner/model planner/output planner/parts planner/texts planner/words"
)
# Parts that must not use Qt at all.
qt_free="core planner/model planner/parts planner/output planner/words planner/web"

part_of() {
  local path=$1 part
  for part in "${!allowed[@]}"; do
    if [[ $path == "$part"/* ]]; then
      echo "$part"
      return
    fi
  done
}

failures=0
fail() { echo "$1"; failures=$((failures + 1)); }

# The includes, against the table; the edges they use.
declare -A used=()
while IFS= read -r file; do
  part=$(part_of "$file")
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      if [[ $target != */* || ! -e $target ]]; then
        fail "$file:$number: include \"$target\" does not name its folder from the project root"
        continue
      fi
      [[ -n $part ]] || continue
      target_part=$(part_of "$target")
      [[ -z $target_part || $target_part == "$part" ]] && continue
      used["$part $target_part"]=1
      [[ " ${allowed[$part]} " == *" $target_part "* ]] ||
        fail "$file:$number: $part may not include $target ($target_part)"
    elif [[ -n $part && " $qt_free " == *" $part "* && $text =~ \#[[:space:]]*include[[:space:]]*\<Q ]]; then
      fail "$file:$number: $part is plain C++ and may not include Qt"
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp')

# Every allowed edge is used, so that the table (and the picture) says no more
# than the code does.
for part in "${!allowed[@]}"; do
  for target_part in ${allowed[$part]}; do
    [[ -n ${used["$part $target_part"]:-} ]] ||
      fail "$part may include $target_part, but nothing in $part does: take the edge out"
  done
done

# CMake's links: each part's CMakeLists.txt defines its targets and links them
# along the table only, and what a part includes is linked, directly or
# through the parts it links.
declare -A target_part_of=() links=()
for part in "${!allowed[@]}"; do
  while IFS= read -r name; do
    target_part_of[$name]=$part
  done < <(grep -oE 'add_(library|executable)\([[:space:]]*[A-Za-z0-9_-]+' "$part/CMakeLists.txt" |
    sed -E 's/.*\([[:space:]]*//')
done
for part in "${!allowed[@]}"; do
  read -r -a words < <(tr '\n' ' ' <"$part/CMakeLists.txt" |
    { grep -oE 'target_link_libraries\([^)]*\)' || true; } | tr '()\n' '   ') || true
  for word in "${words[@]}"; do
    if [[ " $qt_free " == *" $part "* && $word == Qt6::* ]]; then
      fail "$part/CMakeLists.txt links $word, but $part is plain C++"
    fi
    linked=${target_part_of[$word]:-}
    [[ -z $linked || $linked == "$part" ]] && continue
    if [[ " ${allowed[$part]} " != *" $linked "* ]]; then
      fail "$part/CMakeLists.txt links $word ($linked), which $part may not include"
    elif [[ " ${links[$part]:-} " != *" $linked "* ]]; then
      links[$part]="${links[$part]:-} $linked"
    fi
  done
done
reaches() {
  local from=$1 to=$2 next
  for next in ${links[$from]:-}; do
    [[ $next == "$to" ]] && return 0
    reaches "$next" "$to" && return 0
  done
  return 1
}
for edge in "${!used[@]}"; do
  read -r part target_part <<<"$edge"
  [[ " ${allowed[$part]} " == *" $target_part "* ]] || continue
  reaches "$part" "$target_part" ||
    fail "$part includes from $target_part, but $part/CMakeLists.txt does not link it"
done

if ((failures)); then
  echo "$failures fault(s) against the house's direction"
  exit 1
fi
echo "includes: every one names its folder and points along the direction; every edge is used and linked"
