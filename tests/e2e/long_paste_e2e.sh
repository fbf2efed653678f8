#!/usr/bin/env bash
# A mistaken paste of a megabyte into the distance edit, on the built program
# on a private X server with openbox, driven with xdotool and xclip and read
# through AT-SPI as a screen reader reads it.
#
# The box comes up quoting only the start of the text, fits on the screen,
# and Return (its OK) closes it; a further key in the edit brings the same
# box again; a good distance pasted over it computes the figures; Alt+F4
# ends the program with exit code 0. The seconds from each paste or key to
# its box are printed (measured, not asserted).
#
# Usage: long_paste_e2e.sh PROGRAM LOG_DIR (a screenshot of the box goes to LOG_DIR)
set -euo pipefail
program=$1
log_dir=$2
here=$(cd "$(dirname "$0")" && pwd)

# Edit3, the distance edit: its centre in the window's client area.
edit3_x=32
edit3_y=178
# The box quotes the first 60 characters between U+2068 and U+2069, then "…".
isolate=$'\xe2\x81\xa8' pop=$'\xe2\x81\xa9' ellipsis=$'\xe2\x80\xa6'
first_sixty=$(printf '33 %.0s' {1..20})
expected="'$isolate$first_sixty$pop$ellipsis' is not a valid integer value."

source "$here/../x_session.sh"
source "$here/calculator_atspi.sh"
detail=""
on_fail() { [[ -z $detail ]] || echo "$detail"; }

# Offers the file's text as the clipboard's, served until the session ends.
offer_clipboard() {
  xclip -quiet -selection clipboard -i "$1" >/dev/null 2>&1 &
  session_pids+=($!)
}
# The box, frame included, lies on the screen.
box_on_screen() {
  local left right top bottom x y width height
  read -r left right top bottom < <(xprop -id "$box" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  read -r x y width height < <(xwininfo -id "$box" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
         /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
  [[ -n ${bottom:-} && -n ${height:-} ]] || return 1
  detail="box ${width}x${height} at $x,$y, frame $left $right $top $bottom, on ${screen_width}x${screen_height}"
  ((x - left >= 0 && y - top >= 0 && x + width + right <= screen_width && y + height + bottom <= screen_height))
}
# Waits for the box with the shortened text and prints how long it took.
expect_box() {
  local started=$1
  wait_until 30 "box titled 'Skarvel' after $2" box_up
  echo "$2: box after $(awk -v now="$EPOCHREALTIME" -v then="$started" 'BEGIN {printf "%.2f", now - then}') s"
  wait_until 20 "box text '$expected'" box_says "$expected"
  wait_until 10 "box on the screen" box_on_screen
  echo "$detail"
  detail=""
}
close_box() {
  xdo windowactivate --sync "$box"
  xdo key Return
  wait_until 20 "closing of the box" no_box_window
  wait_until 10 "active calculator window" active
}

mkdir -p "$log_dir"
export LC_ALL=C.UTF-8
start_x_session --screen 1024x768 --bus
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
start_accessible_program "$program"
wait_until 60 "window titled 'Skarvel 1.1 ...'" find_window '^Skarvel 1\.1 '
wait_until 30 "accessible window with the focus in Edit1" edit_focused_with 25.40

# A megabyte of "33 " pasted over the distance.
head -c $((1 << 20)) < <(yes '33 ' | tr -d '\n') >"$session_dir/megabyte.txt"
offer_clipboard "$session_dir/megabyte.txt"
xdo mousemove --window "$window" "$edit3_x" "$edit3_y" click 1
xdo key ctrl+a
started=$EPOCHREALTIME
xdo key ctrl+v
expect_box "$started" "the paste"
timeout 20 import -window root "$log_dir/e2e_long_paste_box.png" && echo "screenshot: $log_dir/e2e_long_paste_box.png"
close_box

# Every further key in the edit shows the same box as quickly.
xdo key End
started=$EPOCHREALTIME
xdo type 3
expect_box "$started" "a key after the text"
close_box

# The window works on: a good distance pasted over the text computes. With
# f = 31.5, b = 400, d = 25.40: object distance 1/(1/f - 1/b) = 34.192...,
# picture diagonal d * b/g = 297.139...
printf 400 >"$session_dir/distance.txt"
offer_clipboard "$session_dir/distance.txt"
xdo key ctrl+a ctrl+v
wait_until 20 "Edit3 reading 400" edit_focused_with 400
wait_until 20 "figures for a distance of 400" shows 34.19
shows "297.14 cm" || fail "no picture diagonal 297.14 cm"
no_box_window || fail "a box came up for the good distance"

end_with_alt_f4
