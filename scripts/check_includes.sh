#!/usr/bin/env bash
# Checks that every include names its folder and points along the house's
# one-way direction:
#   core  <-  common  <-  calculator/{pictures <- window <- program}
#   planner/{model <- texts <- command <- window}; planner/window also on common
# (the planner's model is plain C++: no Qt, no other part of the house).
# Prints every include that breaks the rule and exits 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders each part may include from, besides its own.
declare -A allowed=(
  [core]=""
  [common]="core"
  [calculator/pictures]="core common"
  [calculator/window]="core common calculator/pictures"
  [calculator/program]="core common calculator/pictures calculator/window"
  [planner/model]=""
  [planner/texts]="planner/model"
  [planner/command]="planner/model planner/texts"
  [planner/window]="core common planner/model planner/texts planner/command"
)
# Parts that must not use Qt at all.
qt_free="core planner/model"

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
      [[ " ${allowed[$part]} " == *" $target_part "* ]] ||
        fail "$file:$number: $part may not include $target ($target_part)"
    elif [[ -n $part && " $qt_free " == *" $part "* && $text =~ \#[[:space:]]*include[[:space:]]*\<Q ]]; then
      fail "$file:$number: $part is plain C++ and may not include Qt"
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp')

if ((failures)); then
  echo "$failures include(s) against the house's direction"
  exit 1
fi
echo "includes: every one names its folder and points along the direction"
