#!/usr/bin/env bash
# Runs a command on a private X server with the openbox window manager, and
# ends both afterwards; the command's exit status is the script's.
# Usage: run_in_x_session.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/../../x_session.sh"
start_x_session --screen "$1"
shift

status=0
"$@" || status=$?
exit "$status"
