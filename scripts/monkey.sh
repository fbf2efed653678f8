#!/usr/bin/env bash
# The GUI monkey on the real window (offscreen): a seeded random sequence of
# user actions with every rule checked after each gesture. Prints the seed,
# the number of actions and gestures, and the boxes seen by kind; exit code 0
# when every rule held. The test suite runs a fixed seed; this runs any.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat >&2 <<'TEXT'
Usage: scripts/monkey.sh [--seed N] [--actions N] [--sanitize]
  --seed N      the seed (default: a new one, printed)
  --actions N   how many actions (default 10000)
  --sanitize    build and run with AddressSanitizer and UBSan
TEXT
}

dir=build/monkey
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
arguments=()
while (($#)); do
  case $1 in
  --sanitize)
    dir=build/monkey-sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DSKARVEL_SANITIZE=ON)
    ;;
  --seed | --actions)
    (($# >= 2)) || { echo "$1 needs a number" >&2; exit 2; }
    arguments+=("$1" "$2")
    shift
    ;;
  *)
    usage
    exit 2
    ;;
  esac
  shift
done

cmake -S . -B "$dir" -G Ninja -DSKARVEL_BUILD_BENCH=OFF "${options[@]}" >/dev/null
cmake --build "$dir" --target skarvel_monkey
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
QT_QPA_PLATFORM=offscreen exec "$dir/tests/monkey/skarvel_monkey" "${arguments[@]}"
