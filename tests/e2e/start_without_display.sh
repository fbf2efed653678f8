#!/usr/bin/env bash
# The real program started where it cannot show a window: DISPLAY unset, a
# display on which no X server runs, a platform Qt does not know, and a real
# X server (Xvfb) that refuses the program for want of its authorisation
# cookie. Each start, in the user's language, ends at once with exit code 1
# and the program's one line on standard error, followed by Qt's own reason:
# no abort and, with core dumps on, no core file in the working directory.
#
# Usage: start_without_display.sh PROGRAM LANG LINE NOT_SET
#   LINE is the line expected, "%1" standing for the display settings
#   ("DISPLAY=:97, QT_QPA_PLATFORM=bogus"); NOT_SET is what the settings say
#   when DISPLAY is unset. LOCPATH, when set, is passed on to the program.
set -euo pipefail
program=$(realpath "$1")
language=$2
line=$3
not_set=$4
# The start of every line of the program's own ("Skarvel:").
own_prefix=${line%%:*}:
work=$(mktemp -d)
server_pid=""
cleanup() {
  [[ -z $server_pid ]] || kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
ulimit -c unlimited

# A display number that no X server uses.
free_display=97
while [[ -e /tmp/.X11-unix/X$free_display || -e /tmp/.X$free_display-lock ]]; do
  free_display=$((free_display + 1))
done

# An X server that lets in only clients holding its cookie.
touch "$work/cookie"
xauth -q -f "$work/cookie" add :0 . "$(mcookie)"
Xvfb -displayfd 3 -auth "$work/cookie" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server_pid=$!
for ((i = 0; i < 100; i++)); do
  [[ ! -s $work/display ]] || break
  sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
locked_display=$(head -n1 "$work/display")

# Rows: name | environment | the settings the line names | Qt's reason
cases=(
  "DISPLAY unset||$not_set|qt.qpa.xcb: could not connect to display"
  "no X server|DISPLAY=:$free_display|DISPLAY=:$free_display|could not connect to display :$free_display"
  "unknown platform|DISPLAY=:$free_display QT_QPA_PLATFORM=bogus|DISPLAY=:$free_display, QT_QPA_PLATFORM=bogus|Could not find the Qt platform plugin \"bogus\""
  "no cookie|DISPLAY=:$locked_display XAUTHORITY=$work/none|DISPLAY=:$locked_display|could not connect to display :$locked_display"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name environment settings reason <<<"$row"
  expected=${line//%1/$settings}
  cwd=$work/cwd
  rm -rf "$cwd"
  mkdir -p "$cwd" "$work/home"
  status=0
  # shellcheck disable=SC2086 # the environment is a list of assignments
  (cd "$cwd" && exec env -i PATH=/usr/bin:/bin HOME="$work/home" LANG="$language" $environment \
    ${LOCPATH:+LOCPATH="$LOCPATH"} ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} timeout 30 "$program") >"$work/out" 2>"$work/err" || status=$?
  echo "--- $name: exit code $status"
  cat "$work/err"
  ((status == 1)) || fail "$name: exit code $status, not 1"
  [[ ! -s $work/out ]] || fail "$name: standard output is not empty"
  # The program's line once, before Qt's reason; libxcb may write its own
  # reason before it.
  own=$(grep -n "^$own_prefix" "$work/err" || true)
  [[ $own == *":$expected" && $(wc -l <<<"$own") -eq 1 ]] || fail "$name: no single line '$expected'"
  first_qt=$(grep -n '^qt\.' "$work/err" | head -n1 | cut -d: -f1)
  [[ -n $first_qt && ${own%%:*} -lt $first_qt ]] || fail "$name: the program's line is not before Qt's messages"
  grep -qF "$reason" "$work/err" || fail "$name: Qt's reason '$reason' is missing"
  left=$(find "$cwd" -mindepth 1)
  [[ -z $left ]] || fail "$name: left in the working directory: $left"
done
echo "every start without a usable display ended with the line '$line' and exit code 1"
