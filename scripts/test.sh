#!/usr/bin/env bash
# Runs every test: installs what is missing, builds with warnings as errors,
# runs the whole suite, builds the planner's web page and tests it in a
# browser, then builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite in that build too, and
# last runs every fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DSKARVEL_WERROR=ON "$@" >/dev/null
  cmake --build "$dir"
  ctest --test-dir "$dir" --output-on-failure --timeout 600 -j2
}

run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The planner's web page: built, then tested in headless Chromium against
# the command of the build above.
scripts/web.sh
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error &&
  SKARVEL_PLAN="$PWD/../../build/test/planner/command/skarvel-plan" node --test)
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan_suppressions.txt:print_suppressions=0 \
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSKARVEL_SANITIZE=ON -DSKARVEL_BUILD_BENCH=OFF

# Every fuzz target for 20 s on a copy of its seed corpus: thirteen targets
# keep the whole run within its time on a small machine; scripts/fuzz.sh runs
# them longer.
scripts/fuzz.sh 20
