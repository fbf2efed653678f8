#!/usr/bin/env bash
# Start-up of the calculator beside a bare Qt window with the same controls,
# both on a private X server with openbox as window manager:
# - time from process start to the window becoming visible (mapped with its
#   frame), the median of RUNS starts of each, taken in turns;
# - peak memory of a start that shows the window, lets it paint for a second
#   and closes it (/usr/bin/time -v, "Maximum resident set size"), the median
#   of MEMORY_RUNS starts of each.
# Prints both and the calculator's ratios; its goals are at most 1.15 times
# the baseline's time and 1.10 times its memory.
# Usage: compare_startup.sh SKARVEL BARE_WINDOW STARTUP_TIMER [RUNS] [MEMORY_RUNS]
set -euo pipefail
skarvel=$1
baseline=$2
timer=$3
runs=${4:-31}
memory_runs=${5:-9}

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tests/x_session.sh
source "$here/../../tests/x_session.sh"
work=$session_dir
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

start_x_session

# One start: "<milliseconds to visible> <exit code>"; the exit code must be 0.
start_once() {
  local settle=$1
  shift
  local result
  result=$(timeout 120 "$timer" "$settle" "$@" 2>"$work/start.log") || {
    cat "$work/start.log" >&2
    fail "could not time $*"
  }
  [[ ${result#* } == 0 ]] || fail "$* ended with exit code ${result#* }"
  echo "${result% *}"
}

echo "start-up: $runs starts each, in turns (after one warm-up start each)"
start_once 200 "$skarvel" >/dev/null
start_once 200 "$baseline" >/dev/null
for ((n = 0; n < runs; n++)); do
  start_once 200 "$skarvel" >>"$work/skarvel.ms"
  start_once 200 "$baseline" >>"$work/baseline.ms"
done

echo "peak memory: $memory_runs starts each, in turns"
for ((n = 0; n < memory_runs; n++)); do
  for program in skarvel baseline; do
    start_once 1000 /usr/bin/time -v -o "$work/time.txt" "${!program}" >/dev/null
    sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt" >>"$work/$program.kb"
  done
done

skarvel_ms=$(median <"$work/skarvel.ms")
baseline_ms=$(median <"$work/baseline.ms")
skarvel_kb=$(median <"$work/skarvel.kb")
baseline_kb=$(median <"$work/baseline.kb")
awk -v sm="$skarvel_ms" -v bm="$baseline_ms" -v sk="$skarvel_kb" -v bk="$baseline_kb" 'BEGIN {
  printf "%-28s %12s %12s %8s %6s\n", "median", "skarvel", "bare window", "ratio", "goal"
  printf "%-28s %12.1f %12.1f %8.3f %6s\n", "start to visible (ms)", sm, bm, sm / bm, "1.15"
  printf "%-28s %12d %12d %8.3f %6s\n", "peak memory (KiB)", sk, bk, sk / bk, "1.10"
}'
