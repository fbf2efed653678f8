#!/usr/bin/env bash
# The calculator as a user meets it: the built program on a private X server
# with openbox as window manager, driven from outside with xdotool, seen the
# way the window manager sees it (xprop, xwininfo) and read the way a screen
# reader reads it (AT-SPI, through accessible_texts.py).
#
# The window appears centred with its caption; a bad focal length and Alt+B
# bring up the modal box "Skarvel" with the error's text while the window
# stays; Return closes it and gives the focus back; a good focal length and
# Alt+B compute the figures; Alt+F4 ends the program with exit code 0.
#
# Usage: window_e2e.sh PROGRAM LOG_DIR (screenshots of the boxes go to LOG_DIR)
set -euo pipefail
program=$1
log_dir=$2
here=$(cd "$(dirname "$0")" && pwd)

# Edit2, the focal-length edit: its centre in the window's client area.
edit2_x=32
edit2_y=122

source "$here/../x_session.sh"
source "$here/calculator_atspi.sh"
detail="" # what the last check saw, for the failure message
on_fail() {
  [[ -z $detail ]] || echo "$detail"
  [[ -z $program_pid ]] || { echo "--- what a screen reader reads now"; texts || true; }
}

mkdir -p "$log_dir"
export LC_ALL=C.UTF-8
start_x_session --bus
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
start_accessible_program "$program"
main_window() { find_window '^Skarvel 1\.1 '; }
wait_until 60 "window titled 'Skarvel 1.1 ...'" main_window
name=$(xdo getwindowname "$window")
[[ $name == "$caption" ]] || fail "the caption is '$name'"
xprop -id "$window" _NET_WM_ICON_NAME | grep -qF '= "Skarvel"' ||
  fail "the task bar does not read Skarvel: $(xprop -id "$window" _NET_WM_ICON_NAME)"
echo "window $window: $name"

# Centred on the screen by its outer size, frame included, halves truncated.
centred() {
  local left right top bottom x y width height
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  read -r x y width height < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
         /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
  [[ -n ${bottom:-} && -n ${height:-} ]] || return 1
  local outer_x=$((x - left)) outer_y=$((y - top))
  local outer_width=$((width + left + right)) outer_height=$((height + top + bottom))
  detail="outer ${outer_width}x${outer_height} at $outer_x,$outer_y on ${screen_width}x${screen_height}"
  ((outer_x == (screen_width - outer_width) / 2 && outer_y == (screen_height - outer_height) / 2))
}
wait_until 10 "centred window" centred
echo "centred: $detail"
detail=""

# Start state: focus in Edit1 on its start text, no figures yet.
wait_until 30 "accessible window with the focus in Edit1 reading 25.40" edit_focused_with 25.40
! shows 34.77 || fail "figures shown before any calculation"

# Replaces the text of Edit2 as a user does: click into it, select all, type.
type_into_edit2() {
  xdo mousemove --window "$window" "$edit2_x" "$edit2_y" click 1
  xdo key ctrl+a
  xdo type --delay 20 "$1"
  wait_until 10 "Edit2 reading '$1'" edit_focused_with "$1"
}

# Focal lengths that stop the calculation, each with the text of its box.
bad_focal_lengths=("abc" "0")
# The box isolates the typed text between U+2068 and U+2069.
box_texts=($'\'\xe2\x81\xa8abc\xe2\x81\xa9\' is not a valid floating point value.' "Floating point division by zero.")

for n in "${!bad_focal_lengths[@]}"; do
  bad=${bad_focal_lengths[n]}
  expected=${box_texts[n]}
  echo "focal length '$bad'"
  type_into_edit2 "$bad"
  xdo key alt+b

  wait_until 20 "box titled 'Skarvel' for '$bad'" box_up
  xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the box is not modal"
  owner=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [[ -n $owner ]] && ((owner == window)) || fail "the box belongs to window '$owner', not to the calculator window $window"
  wait_until 20 "box text '$expected'" box_says "$expected"
  buttons=$(texts | awk -F'\t' '$1 == "alert" && $3 == "push button" {print $4}')
  [[ $buttons == OK ]] || fail "the box has the buttons '$buttons', not one OK"
  timeout 20 import -window root "$log_dir/e2e_box_$n.png" && echo "screenshot: $log_dir/e2e_box_$n.png"
  main_window || fail "the calculator window went away under the box"

  # The box is modal: a click and a key in the window change nothing.
  xdo mousemove --window "$window" "$edit2_x" "$edit2_y" click 1
  xdo type 9
  # Return closes the box; activation and focus go back to Edit2.
  xdo windowactivate --sync "$box"
  xdo key Return
  wait_until 20 "closing of the box" no_box
  wait_until 10 "active calculator window" active
  wait_until 10 "focus back in Edit2, still reading '$bad' (nothing typed under the box)" edit_focused_with "$bad"
  ! shows 34.77 || fail "figures shown after the failed calculation"
done

# The window works on: a good focal length computes without a box. With the
# start texts f = 31.5, b = 335, d = 25.40: object distance 1/(1/f - 1/b) =
# 34.769..., magnification b/g = 9.6349..., picture diagonal d * 9.6349... = 244.727...
echo "focal length '31.5'"
type_into_edit2 31.5
xdo key alt+b
wait_until 20 "figures" shows 34.77
shows 9.63 || fail "no magnification 9.63"
shows "244.73 cm" || fail "no picture diagonal 244.73 cm"
no_box || fail "a box came up for the good focal length"

end_with_alt_f4
