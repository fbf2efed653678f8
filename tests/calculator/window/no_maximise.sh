#!/usr/bin/env bash
# The window as the window manager sees it (run inside run_in_x_session.sh): fixed
# size; system menu, minimise and close but no maximise in the hints Qt sets
# (_MOTIF_WM_HINTS); the window manager offers neither maximising nor
# resizing (_NET_WM_ALLOWED_ACTIONS), and a double click on the title bar,
# which maximises other windows, leaves this one as it is.
# Usage: no_maximise.sh PROGRAM
set -euo pipefail
program=$1

fail() {
  echo "FAIL: $*"
  exit 1
}

"$program" >/dev/null 2>&1 &
app=$!
trap 'kill "$app" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
window=""
for ((i = 0; i < 300 && ${#window} == 0; i++)); do
  window=$(xdotool search --onlyvisible --name '^Skarvel 1\.1 ' 2>/dev/null | head -n1) || true
  kill -0 "$app" 2>/dev/null || fail "the program ended before showing its window"
  sleep 0.1
done
[[ -n $window ]] || fail "no window within 30 s"
# Openbox has framed the window once it states the frame's extents.
for ((i = 0; i < 100; i++)); do
  xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '=' && break
  sleep 0.1
done

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints"
grep -q 'minimum size: 861 by 672' <<<"$hints" || fail "the minimum size is not 861 x 672"
grep -q 'maximum size: 861 by 672' <<<"$hints" || fail "the maximum size is not 861 x 672"

# flags, functions, decorations: functions 8 minimise, 16 maximise, 32 close;
# decorations 16 system menu, 32 minimise, 64 maximise.
motif=$(xprop -id "$window" _MOTIF_WM_HINTS)
echo "$motif"
read -r flags functions decorations _ < <(sed 's/.*= //; s/,/ /g' <<<"$motif")
((flags & 1 && flags & 2)) || fail "the hints state no functions and decorations: $motif"
((!(functions & 16) && !(decorations & 64))) || fail "the hints ask for a maximise button: $motif"
((functions & 8 && functions & 32)) || fail "the hints lack minimise or close: $motif"
((decorations & 16 && decorations & 32)) || fail "the hints lack the system menu or minimise: $motif"

allowed() { xprop -id "$window" _NET_WM_ALLOWED_ACTIONS; }
echo "$(allowed)"
for action in MINIMIZE CLOSE MOVE; do
  allowed | grep -q "_NET_WM_ACTION_$action\b" || fail "the window manager does not allow $action"
done
for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
  ! allowed | grep -q "_NET_WM_ACTION_$action\b" || fail "the window manager allows $action"
done

geometry() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
  /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'; }
before=$(geometry)
read -r x y width _ <<<"$before"
title_y=$((y - $(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3) / 2))
xdotool mousemove $((x + width / 3)) "$title_y" click --repeat 2 --delay 80 1
sleep 1
[[ $(xprop -id "$window" _NET_WM_STATE) != *MAXIMIZED* ]] || fail "a double click on the title bar maximised it"
[[ $(geometry) == "$before" ]] || fail "a double click on the title bar moved or resized it: $before, now $(geometry)"
echo "no maximise: fixed size, no maximise in the hints, none allowed, and the title bar does not maximise"
