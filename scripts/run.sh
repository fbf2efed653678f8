#!/usr/bin/env bash
# Builds the calculator (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSKARVEL_BUILD_TESTS=OFF -DSKARVEL_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target skarvel
exec build/release/calculator/program/skarvel
