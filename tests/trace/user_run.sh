# The run of the real program that the trace test and the memory check share,
# on a private X server with openbox and (mostly) a session bus: start, a few
# user actions made from outside with xdotool, Alt+F4. Sourced, not run.
#
# The caller sets `slowness` (a factor for every wait: 1 natively, more under
# valgrind), calls start_x_session (with --bus unless it tries the program
# without a session bus) and then run_program.

source "$(dirname "${BASH_SOURCE[0]}")/../x_session.sh"

# Client-area points of the controls the actions use.
edit2_at=(32 122)
edit3_at=(32 178)
trackbar3_track_at=(800 176)
button3_at=(220 30)

box_shown() { [[ -n $(xdotool search --onlyvisible --name '^Skarvel$' 2>/dev/null) ]]; }
no_box() { ! box_shown; }
click_at() { xdo mousemove --window "$window" "$1" "$2" click 1; }
replace_text() {
  click_at "$@"
  xdo key ctrl+a
  xdo type --delay 50 "$3"
}

# Starts the command (the program, maybe under a tracer) with its output in
# $session_dir/program.log, makes the actions, closes the window with Alt+F4
# and returns the command's exit code.
run_program() {
  start_program "$@"
  wait_until 60 "calculator window" find_window '^Skarvel 1\.1 '
  xdo windowactivate --sync "$window"
  # A focal length of 0 and Alt+B: the division-by-zero box; Return closes it.
  replace_text "${edit2_at[@]}" 0
  xdo key alt+b
  wait_until 10 "error box" box_shown
  xdo key Return
  wait_until 10 "the box to close" no_box
  # A sound calculation, the distance typed, a click in the distance slider's
  # track, the centimetre-to-inch conversion, copy and paste.
  replace_text "${edit2_at[@]}" 31.5
  xdo key alt+b
  replace_text "${edit3_at[@]}" 400
  click_at "${trackbar3_track_at[@]}"
  click_at "${button3_at[@]}"
  click_at "${edit2_at[@]}"
  xdo key ctrl+a ctrl+c End ctrl+v
  xdo key alt+F4
  wait_for_program_end 20 Alt+F4
  return "$program_status"
}
