#!/usr/bin/env bash
# The program leaves no trace and uses no network: run with a fresh home and
# fresh XDG directories in a fresh working directory, on a private X server
# with a window manager, through a start, a few actions and Alt+F4, all under
# strace. Afterwards every one of those directories is still empty, no
# Internet socket was opened (Unix sockets to the X server and the session
# bus are fine), no file was created or opened for writing anywhere (devices
# aside), and no other program was started. With --no-bus the session has
# no session bus, and the program must not start one (nor anything else).
# With --planner the program is the planner window, only started and closed.
#
# Usage: no_trace.sh PROGRAM [--no-bus] [--planner]
set -euo pipefail
program=$(realpath "$1")
shift
bus=--bus
run=run_program
for option in "$@"; do
  case $option in
    --no-bus) bus="" ;;
    --planner) run=run_planner ;;
    *) echo "no_trace.sh: unknown option $option" >&2 && exit 2 ;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_run.sh"

# The planner's window up, then Alt+F4: an untouched plan closes unasked.
run_planner() {
  start_program "$@"
  wait_until 60 "planner window" find_window ' Skarvel Planer$'
  xdo windowactivate --sync "$window"
  xdo key alt+F4
  wait_for_program_end 20 Alt+F4
  return "$program_status"
}

fresh=$session_dir/fresh
dirs=(home config cache data state runtime cwd)
for dir in "${dirs[@]}"; do
  mkdir -p "$fresh/$dir"
done
chmod 700 "$fresh/runtime"

start_x_session $bus
trace=$session_dir/strace.log
cd "$fresh/cwd"
status=0
"$run" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
  ${DBUS_SESSION_BUS_ADDRESS:+DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"} \
  LANG=de_DE.UTF-8 ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
  HOME="$fresh/home" XDG_CONFIG_HOME="$fresh/config" XDG_CACHE_HOME="$fresh/cache" \
  XDG_DATA_HOME="$fresh/data" XDG_STATE_HOME="$fresh/state" XDG_RUNTIME_DIR="$fresh/runtime" \
  strace -f -qq -o "$trace" -e trace=%network,%file \
  "$program" || status=$?
cd /
[[ $status -eq 0 ]] || fail "exit code $status after Alt+F4"

problems=0
left=$(find "$fresh" -mindepth 2 | sed "s|^$fresh/||")
if [[ -n $left ]]; then
  echo "Left behind in the fresh directories:"
  echo "$left"
  problems=1
fi

# Sockets of any family but Unix and netlink (local), and any successful
# call that makes, changes or removes a file outside /dev.
internet=$(grep -E 'socket\(AF_INET6?,|sa_family=AF_INET6?[,}]' "$trace" || true)
if [[ -n $internet ]]; then
  echo "Internet sockets:"
  echo "$internet"
  problems=1
fi
changes='creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|utimensat'
written=$({
  grep -E "^[0-9]+ +($changes)\\(" "$trace"
  grep -E '^[0-9]+ +open(at)?\(.*O_(WRONLY|RDWR|CREAT|TRUNC)' "$trace"
} | grep -vE '= -1 |"/dev/' || true)
if [[ -n $written ]]; then
  echo "Files made or changed:"
  echo "$written"
  problems=1
fi
# The program's own start is the one exec; any other program it started
# could leave what this trace does not follow.
started=$(grep -E '^[0-9]+ +execve\(' "$trace" | tail -n +2 || true)
if [[ -n $started ]]; then
  echo "Other programs started:"
  echo "$started"
  problems=1
fi
((problems == 0)) || fail "the program left a trace or used the network (trace above)"
echo "no file left, no file written, no other program, no Internet socket; $(grep -c 'socket(AF_UNIX' "$trace") Unix sockets"
