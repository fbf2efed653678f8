# A private desktop session for the tests that need a real X server: Xvfb on
# a free display, the openbox window manager, optionally a session bus, and
# a fresh home. Everything started here ends, in reverse order, whenever the
# script exits. Sourced, not run.
#
#   start_x_session [--screen WIDTHxHEIGHT] [--bus]   (default 1280x1024)
#   start_program COMMAND...     the program under test, output in program.log
#   wait_until SECONDS WHAT COMMAND...
#   wait_for_program_end SECONDS WHAT     sets program_status
#   fail MESSAGE                 then the caller's on_fail, if defined, and program.log
#
# A caller may set `slowness` before sourcing: a factor for every wait
# (more than 1 under valgrind).

session_dir=$(mktemp -d)
session_pids=()
program_pid=""
program_status=0
slowness=${slowness:-1}

stop_process() {
  local i
  kill "$1" 2>/dev/null || return 0
  for ((i = 0; i < 50; i++)); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
}
# Stops the session's processes started from index $1 on, newest first.
stop_session_from() {
  local n
  for ((n = ${#session_pids[@]} - 1; n >= $1; n--)); do
    stop_process "${session_pids[n]}"
  done
  session_pids=("${session_pids[@]:0:$1}")
}
session_cleanup() {
  [[ -z $program_pid ]] || stop_process "$program_pid"
  stop_session_from 0
  rm -rf "$session_dir"
}
trap session_cleanup EXIT
trap 'exit 1' INT TERM

show_log() {
  echo "--- $1"
  cat "$1" 2>/dev/null || true
}
fail() {
  {
    echo "FAIL: $*"
    ! declare -F on_fail >/dev/null || on_fail || true
    [[ ! -e $session_dir/program.log ]] || show_log "$session_dir/program.log"
  } >&2
  exit 1
}

# Polls until the command succeeds, for at most seconds × slowness; returns 1
# when the time is up, and fails at once when the program has ended.
poll_until() {
  local seconds=$(($1 * slowness))
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    if [[ -n $program_pid ]] && ! kill -0 "$program_pid" 2>/dev/null; then
      fail "the program ended while waiting for: $*"
    fi
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}
wait_until() {
  local seconds=$1 what=$2
  shift 2
  poll_until "$seconds" "$@" || fail "no $what within $((seconds * slowness)) s"
}

# Every xdotool call is bounded.
xdo() { timeout $((10 * slowness)) xdotool "$@"; }
# Sets `window` to the first visible window whose name matches the pattern.
window=""
find_window() {
  window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
  [[ -n $window ]]
}

session_display_ready() {
  [[ -s $session_dir/display ]] && DISPLAY=:$(head -n1 "$session_dir/display") xprop -root >/dev/null 2>&1
}
session_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# -noreset: without it, the server resets when its last client, the readiness
# check, disconnects, and openbox connecting during the reset fails.
session_start_desktop() {
  rm -f "$session_dir/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$session_dir/display" 2>"$session_dir/xvfb.log" &
  session_pids+=($!)
  poll_until 10 session_display_ready || return 1
  export DISPLAY=:$(head -n1 "$session_dir/display")
  openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
  session_pids+=($!)
  poll_until 10 session_wm_running
}

# What a desktop session gives a program. Without a session bus, the session
# keeps away from the caller's bus all the same.
start_x_session() {
  local screen=1280x1024 bus=0
  while (($# > 0)); do
    case $1 in
      --screen) screen=$2 && shift 2 ;;
      --bus) bus=1 && shift ;;
      *) fail "start_x_session: unknown option $1" ;;
    esac
  done
  local desktop=$session_dir/desktop
  mkdir -p "$desktop/runtime"
  chmod 700 "$desktop/runtime"
  export HOME=$desktop XDG_CONFIG_HOME=$desktop XDG_CACHE_HOME=$desktop XDG_DATA_HOME=$desktop \
    XDG_STATE_HOME=$desktop XDG_RUNTIME_DIR=$desktop/runtime
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

  # Servers started at the same moment by other tests can, rarely, get in
  # each other's way: a start that fails is retried with a new server.
  local attempt first=${#session_pids[@]}
  for attempt in 1 2 3; do
    session_start_desktop "$screen" && break
    echo "attempt $attempt: no X server with a window manager"
    show_log "$session_dir/xvfb.log"
    show_log "$session_dir/openbox.log"
    stop_session_from "$first"
    ((attempt < 3)) || fail "no X server with a window manager in three attempts"
  done

  ((bus)) || return 0
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$session_dir/bus" >"$session_dir/dbus.log" 2>&1 &
  session_pids+=($!)
  wait_until 10 "session bus" test -s "$session_dir/bus"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$session_dir/bus")
}

# Starts the program under test (or a tracer that starts it) in the
# background; waits give up early once it has ended.
start_program() {
  "$@" >"$session_dir/program.log" 2>&1 &
  program_pid=$!
}
# Waits at most seconds × slowness for the program to end after what was
# done to end it, and sets program_status to its exit code.
wait_for_program_end() {
  local seconds=$(($1 * slowness))
  local deadline=$((SECONDS + seconds))
  while kill -0 "$program_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the program still runs $seconds s after $2"
    sleep 0.1
  done
  program_status=0
  wait "$program_pid" || program_status=$?
  program_pid=""
}
