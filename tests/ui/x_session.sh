#!/usr/bin/env bash
# Runs a command on a private X server with the openbox window manager, and
# ends both afterwards; the command's exit status is the script's.
# Usage: x_session.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -euo pipefail
screen=$1
shift

work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {
  local what=$1
  shift
  for ((i = 0; i < 100; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  echo "FAIL: $what did not start"
  cat "$work"/*.log 2>/dev/null || true
  exit 1
}

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
unset WAYLAND_DISPLAY SESSION_MANAGER

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
wait_for "Xvfb" test -s "$work/display"
export DISPLAY=:$(head -n1 "$work/display")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
started+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for "openbox" wm_running

status=0
"$@" || status=$?
exit "$status"
