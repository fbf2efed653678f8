#!/usr/bin/env bash
# A 10,000-step sweep written as CSV by skarvel-plan, as a whole process,
# beside a bare program printing 10,000 lines of nine numbers: the median wall
# time and the median processor time (user + system, which a machine busy
# with other work disturbs less) of RUNS runs of each, taken in turns, and
# the ratios (goal: at most 1.5).
# The sweep prints the nine solution keys plus the corner fall-off, the field
# Fresnel guide and the two seating distances: 13 numbers a line; so the bare
# program runs with 13 numbers a line as well, as a second baseline.
# Usage: compare_sweep.sh SKARVEL_PLAN BARE_CSV_LINES [RUNS]
set -euo pipefail
plan=$1
baseline=$2
runs=${3:-31}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
sweep=(--panel-diagonal 25.4 --focal-length 31.5 --sweep lens-screen=100..10099:1 --format csv)

[[ $("$plan" "${sweep[@]}" | wc -l) == 10001 ]] || { echo "the sweep did not give 10,000 rows" >&2; exit 1; }
[[ $("$baseline" | wc -l) == 10000 ]] || { echo "the baseline did not give 10,000 lines" >&2; exit 1; }

# One run, output thrown away: "<wall ms> <processor ms>".
time_once() {
  local TIMEFORMAT='%3R %3U %3S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{printf "%.3f %.3f\n", $1 * 1000, ($2 + $3) * 1000}'
}

time_once "$plan" "${sweep[@]}" >/dev/null
time_once "$baseline" >/dev/null
for ((n = 0; n < runs; n++)); do
  time_once "$plan" "${sweep[@]}" >>"$work/plan.ms"
  time_once "$baseline" 9 >>"$work/nine.ms"
  time_once "$baseline" 13 >>"$work/thirteen.ms"
done
echo "10,000-step CSV sweep, medians of $runs runs in ms (goal: at most 1.5 times nine numbers a line)"
for column in 1 2; do
  [[ $column == 1 ]] && kind="wall time     " || kind="processor time"
  awk -v kind="$kind" -v p="$(cut -d' ' -f$column <"$work/plan.ms" | median)" \
      -v n="$(cut -d' ' -f$column <"$work/nine.ms" | median)" \
      -v t="$(cut -d' ' -f$column <"$work/thirteen.ms" | median)" 'BEGIN {
    printf "  %s skarvel-plan %7.2f | bare, 9 numbers %7.2f (ratio %.2f) | bare, 13 numbers %7.2f (ratio %.2f)\n",
           kind, p, n, (n > 0 ? p / n : 0), t, (t > 0 ? p / t : 0) }'
done
