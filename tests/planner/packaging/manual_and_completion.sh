#!/usr/bin/env bash
# The planner's manual pages read without a groff warning and name the
# program for lexgrog; the bash completion completes options (each once) and
# the values of --format, --panel-aspect, --lamp-kind and --sweep, and the
# names of parts; --mirror is offered again, once for each mirror.
# Usage: manual_and_completion.sh PACKAGING_PLANNER_DIR
set -euo pipefail
dir=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for page in skarvel-plan.1 skarvel-plan.de.1; do
  out=$(LC_ALL=C.UTF-8 groff -K utf8 -man -Tutf8 -ww -z "$dir/$page" 2>&1)
  [[ -z $out ]] || fail "groff warnings in $page: $out"
  out=$(LC_ALL=C.UTF-8 lexgrog "$dir/$page" 2>&1)
  [[ $out == *'"skarvel-plan - '* ]] || fail "lexgrog cannot read the NAME line of $page: $out"
done

# shellcheck source=/dev/null
source "$dir/skarvel-plan.bash-completion"
complete_line() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _skarvel_plan
  echo "${COMPREPLY[*]}"
}
expect() {
  local got
  got=$(complete_line "${@:2}")
  [[ $got == "$1" ]] || fail "completing '${*:2}' gave '$got', expected '$1'"
}
expect "--panel-diagonal --panel-aspect --panel-resolution --panel-shift --panel-lens --panel-screen --panel-glass --panel-transmission --panel-contrast --panel" \
  skarvel-plan --panel
expect "--panel-aspect --panel-resolution --panel-shift --panel-lens --panel-screen --panel-glass --panel-transmission --panel-contrast --panel" \
  skarvel-plan --panel-diagonal 25,4 --panel
expect "--mirror" skarvel-plan --mirror 100 --mir
expect "led" skarvel-plan --lamp-kind l
expect "json" skarvel-plan --format j
expect "16:10 16:9" skarvel-plan --panel-aspect 16
expect "lens-screen=" skarvel-plan --sweep lens-s
expect "" skarvel-plan --focal-length 3
# Part names come from the program's list; a stand-in program gives it here.
parts_program=$(mktemp)
trap 'rm -f "$parts_program"' EXIT
printf '#!/bin/sh\nprintf "kind,name,source\\r\\nlens,triplet-a,assumed\\r\\nlens,triplet-b,assumed\\r\\npanel,lcd-a,assumed\\r\\n"\n' >"$parts_program"
chmod +x "$parts_program"
expect "triplet-a triplet-b" "$parts_program" --lens trip
expect "lcd-a" "$parts_program" --focal-length 30 --panel ""

((failed == 0)) && echo "planner manual pages and completion are sound"
exit "$failed"
