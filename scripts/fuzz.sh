#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each named target, or all
# of them, one after the other for the given number of seconds, each on a
# copy of its committed seed corpus. Inputs that fail are kept in
# build/fuzz/artifacts. Exits non-zero when any target failed.
#
#   scripts/fuzz.sh [seconds] [target...]     (default: 60 seconds, all targets)
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(parse_decimal_fuzz parse_integer_fuzz format_fuzz projection_fuzz units_fuzz jpeg_decoder_fuzz
  planner_plan_fuzz planner_number_fuzz planner_plan_file_fuzz planner_prescription_fuzz planner_parts_fuzz
  planner_page_fuzz planner_plan_option_fuzz)
seconds=60
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
((${#targets[@]})) || targets=("${all_targets[@]}")

cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSKARVEL_WERROR=ON -DSKARVEL_BUILD_FUZZ=ON \
  -DSKARVEL_BUILD_GUI=OFF -DSKARVEL_BUILD_TESTS=OFF -DSKARVEL_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz -j2 --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"

failed=()
for target in "${targets[@]}"; do
  corpus=$work/$target
  log=$work/$target.log
  mkdir -p "$corpus"
  cp -r "fuzz/corpus/$target/." "$corpus/"
  status=ok
  # One input may take long only when it is a stuck loop; 30 s is far beyond any sound one.
  if ! build/fuzz/fuzz/$target -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$target-" "$corpus" >"$log" 2>&1; then
    status=FAILED
    failed+=("$target")
    tail -n 60 "$log"
  fi
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  speed=$(awk '/stat::average_exec_per_sec/ {print $2}' "$log")
  printf '%-20s %-6s %12s executions in %ss (%s/s)\n' "$target" "$status" "${runs:-?}" "$seconds" "${speed:-?}"
done

if ((${#failed[@]})); then
  echo "Fuzzing failed: ${failed[*]} (inputs in $artifacts)"
  exit 1
fi
