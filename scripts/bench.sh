#!/usr/bin/env bash
# Builds everything in Release (build/bench), runs every benchmark binary
# under bench/ with repetitions and prints the medians, then compares the
# calculator's start-up with a bare Qt window of the same controls, and the
# planner's web page in headless Chromium against its budgets.
# Usage: scripts/bench.sh [REPETITIONS] [STARTS] [MEMORY_STARTS]
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${1:-10}
starts=${2:-31}
memory_starts=${3:-9}

scripts/setup.sh
dir=build/bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKARVEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$dir"

mapfile -t benchmarks < <(find "$dir/bench" -type f -name '*_bench' -perm -u+x | sort)
((${#benchmarks[@]})) || { echo "no benchmark binaries under $dir/bench"; exit 1; }
for binary in "${benchmarks[@]}"; do
  echo "== $(basename "$binary"): medians of $repetitions repetitions"
  "$binary" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/^Benchmark/ {print} /_median/ {sub(/_median/, ""); print} /ns budget/ {print}'
done

echo "== start-up"
bench/startup/compare_startup.sh "$dir/calculator/program/skarvel" "$dir/bench/startup/bare_window" \
  "$dir/bench/startup/startup_timer" "$starts" "$memory_starts"

# The planner window beside a bare Qt window with its controls and an empty
# chart view; its goals are 1.3 times the time and 1.2 times the memory (the
# table's goal column states the calculator's).
echo "== planner window start-up"
bench/startup/compare_startup.sh "$dir/planner/window/skarvel-planer" "$dir/bench/planner_window/bare_planner_window" \
  "$dir/bench/startup/startup_timer" "$starts" "$memory_starts"

# The planner command's 10,000-step CSV sweep as a whole process beside a bare
# program printing 10,000 lines of nine numbers; goal 1.5 times.
echo "== planner command sweep"
"$dir/bench/planner/compare_sweep" "$dir/planner/command/skarvel-plan" "$dir/bench/planner/bare_csv_lines" "$starts"

# The web page: its size, opening, keystrokes, and its WebAssembly solve beside
# the same solve built natively; budgets 400 KB, 300 ms, 16 ms and 2 times.
echo "== planner web page"
scripts/web.sh
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
node bench/web/page_bench.mjs build/web/skarvel-planer.html "$dir/bench/web/page_solve_bench"
