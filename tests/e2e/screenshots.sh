#!/usr/bin/env bash
# The README's and the AppStream components' pictures of both windows, made
# on a private X server with openbox in English number format: the
# calculator after "Berechnen" with its start values, the planner with the
# worked case typed in, at the size a new window takes (1280 × 680, which
# fits a 1366 × 768 laptop screen and shows the whole form).
# Each picture is the window's content without the frame.
#
# Usage: screenshots.sh PLANNER CALCULATOR OUT_DIR
#   writes OUT_DIR/planner-screenshot.png and OUT_DIR/screenshot.png;
#   `bash tests/e2e/screenshots.sh build/dev/planner/window/skarvel-planer
#   build/dev/calculator/program/skarvel docs` refreshes the committed ones.
set -euo pipefail
planner=$1
calculator=$2
out_dir=$3
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../x_session.sh"
source "$here/planner_keyboard.sh"
mkdir -p "$out_dir"
export LC_ALL=C.UTF-8

# The window's content as a PNG, checked to be the window's size and more
# than a blank area.
take_picture() {
  local file=$1 width height
  read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
  sleep 0.5 # the last repaint after the final keystroke
  timeout 20 import -window "$window" "$file.new.png" || fail "import could not take $file"
  [[ $(identify -format '%wx%h' "$file.new.png") == "${width}x$height" ]] ||
    fail "$file is $(identify -format '%wx%h' "$file.new.png"), the window ${width}x$height"
  (($(identify -format '%k' "$file.new.png") > 50)) || fail "$file is nearly blank"
  mv "$file.new.png" "$file"
  echo "$file: ${width}x$height"
}

start_x_session --screen 1600x1200

start_program "$calculator"
wait_until 60 "calculator window" find_window '^Skarvel 1\.1 '
xdo windowactivate --sync "$window"
xdo key --clearmodifiers alt+b
take_picture "$out_dir/screenshot.png"
xdo key --clearmodifiers alt+F4
wait_for_program_end 20 Alt+F4

start_program "$planner"
wait_until 60 "planner window" find_window 'Skarvel Planer$'
type_worked_case
take_picture "$out_dir/planner-screenshot.png"
quit_discarding_changes
