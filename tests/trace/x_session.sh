# A private X server with openbox as window manager, and the run of the real
# program that the trace test and the memory check share: start, a few user
# actions made from outside with xdotool, Alt+F4. Sourced, not run.
#
# The caller sets `slowness` (a factor for every wait: 1 natively, more under
# valgrind) and then calls start_x_session and run_program.

session_dir=$(mktemp -d)
session_pids=()
program_pid=""
slowness=${slowness:-1}

stop_process() {
  kill "$1" 2>/dev/null || return 0
  for ((i = 0; i < 50; i++)); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
}
session_cleanup() {
  [[ -z $program_pid ]] || stop_process "$program_pid"
  for ((n = ${#session_pids[@]} - 1; n >= 0; n--)); do
    stop_process "${session_pids[n]}"
  done
  rm -rf "$session_dir"
}
trap session_cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls until the command succeeds, for at most seconds × slowness; gives up
# early when the program has ended.
wait_until() {
  local seconds=$(($1 * slowness)) what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    if [[ -n $program_pid ]] && ! kill -0 "$program_pid" 2>/dev/null; then
      fail "the program ended while waiting for $what"
    fi
    ((SECONDS < deadline)) || fail "no $what within $seconds s"
    sleep 0.2
  done
}

xdo() { timeout $((10 * slowness)) xdotool "$@"; }

# What a desktop session gives a program: an X server, a window manager and
# a session bus. Without a session bus, Qt's D-Bus thread would try to start
# one (dbus-launch --autolaunch), which a desktop never needs.
start_x_session() {
  local desktop=$session_dir/desktop
  mkdir -p "$desktop/runtime"
  chmod 700 "$desktop/runtime"
  # The session's own programs keep their files away from the program's.
  export HOME=$desktop XDG_CONFIG_HOME=$desktop XDG_CACHE_HOME=$desktop XDG_DATA_HOME=$desktop \
    XDG_STATE_HOME=$desktop XDG_RUNTIME_DIR=$desktop/runtime
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session_dir/display" 2>"$session_dir/xvfb.log" &
  session_pids+=($!)
  wait_until 10 "X server" test -s "$session_dir/display"
  export DISPLAY=:$(head -n1 "$session_dir/display")
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$session_dir/bus" >"$session_dir/dbus.log" 2>&1 &
  session_pids+=($!)
  wait_until 10 "session bus" test -s "$session_dir/bus"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$session_dir/bus")
  openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
  session_pids+=($!)
  wait_until 10 "window manager" eval "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'"
}

# Client-area points of the controls the actions use.
edit2_at=(32 122)
edit3_at=(32 178)
trackbar3_track_at=(800 176)
button3_at=(220 30)

window=""
find_window() {
  window=$(xdotool search --onlyvisible --name '^Skarvel 1\.1 ' 2>/dev/null | head -n1)
  [[ -n $window ]]
}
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
  "$@" >"$session_dir/program.log" 2>&1 &
  program_pid=$!
  wait_until 20 "calculator window" find_window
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
  local deadline=$((SECONDS + 20 * slowness))
  while kill -0 "$program_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the program did not end after Alt+F4"
    sleep 0.2
  done
  local status=0
  wait "$program_pid" || status=$?
  program_pid=""
  return "$status"
}
