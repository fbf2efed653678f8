#!/usr/bin/env bash
# One notch of the mouse wheel over a slider of the built program, on a
# private X server with openbox, turned with xdotool (button 4 is a notch
# away from the user) and read the way a screen reader reads it (AT-SPI).
#
# With the focal length 334 and the distance slider at 335, a notch away from
# the user moves the slider to 334, where the calculation divides by zero:
# exactly one box comes up, and none follows it once it is closed.
#
# Usage: wheel_e2e.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# Client-area points: the focal-length edit, and the middle of the
# projection-distance slider (its group box at 12,144, the slider at 56,16
# in it, 785 x 33).
edit2_x=32
edit2_y=122
trackbar3_x=448
trackbar3_y=176
box_text='Floating point division by zero.'

source "$here/../x_session.sh"
source "$here/calculator_atspi.sh"
on_fail() { [[ -z $program_pid ]] || { echo "--- what a screen reader reads now"; texts || true; }; }

# The focused edit, and any edit outside a box, in any window of the program.
focused_edit_reads() { query '$3 == "text" && $6 == value && $7 == "focused"' "$1"; }
edit_reads() { query '$1 != "alert" && $3 == "text" && $6 == value' "$1"; }

export LC_ALL=C.UTF-8
start_x_session --bus
start_accessible_program "$program"
wait_until 60 "calculator window" find_window '^Skarvel 1\.1 '
wait_until 30 "accessible window with the focus in Edit1" focused_edit_reads 25.40

# The focal length one centimetre below the distance.
xdo mousemove --window "$window" "$edit2_x" "$edit2_y" click 1
xdo key ctrl+a
xdo type --delay 20 334
wait_until 10 "Edit2 reading 334" focused_edit_reads 334
no_box || fail "a box came up while typing the focal length"

# One notch over the slider.
xdo mousemove --window "$window" "$trackbar3_x" "$trackbar3_y"
xdo click 4
wait_until 20 "box titled 'Skarvel'" box_up
wait_until 20 "box text '$box_text'" box_says "$box_text"
edit_reads 334 || fail "Edit3 does not read 334 under the box"
first_box=$box
xdo windowactivate --sync "$box"
xdo key Return
# A second run of the handler would bring up the same box again at once.
another_box() { box_up && [[ $box != "$first_box" ]]; }
! poll_until 3 another_box || fail "a second box came up for the same notch"
wait_until 20 "closing of the box" no_box
edit_reads 334 || fail "Edit3 no longer reads 334"
echo "one notch: the slider moved one line and one box came up"

end_with_alt_f4
