#!/usr/bin/env bash
# Valgrind's memcheck over the real program: start on a private X server with
# a window manager, a few user actions (the error box included), Alt+F4.
# Passes when memcheck reports no error: no invalid read or write, no use of
# an undefined value, no definite leak. Suppressions, for third-party
# libraries only, are in tests/trace/valgrind.supp.
#
# Usage: scripts/valgrind.sh [PROGRAM]   (default: builds build/valgrind)
# Valgrind computes x87 extended values in double precision, so the figures
# it shows differ; this run looks at memory only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if (($# > 0)); then
  program=$(realpath "$1")
else
  cmake -S "$root" -B "$root/build/valgrind" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSKARVEL_BUILD_TESTS=OFF -DSKARVEL_BUILD_BENCH=OFF >/dev/null
  cmake --build "$root/build/valgrind" --target skarvel
  program=$root/build/valgrind/calculator/program/skarvel
fi

slowness=15
source "$root/tests/trace/user_run.sh"
start_x_session --bus

log=$session_dir/memcheck.log
started=$SECONDS
status=0
run_program valgrind --tool=memcheck --error-exitcode=99 --num-callers=40 \
  --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --suppressions="$root/tests/trace/valgrind.supp" --gen-suppressions=all --log-file="$log" \
  "$program" || status=$?

grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|suppressed:' "$log" |
  sed 's/^==[0-9]*== *//'
echo "memcheck run: $((SECONDS - started)) s, exit code $status"
if ((status != 0)); then
  cat "$log"
  fail "memcheck found errors (exit code $status)"
fi
