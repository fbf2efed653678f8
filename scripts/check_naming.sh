#!/usr/bin/env bash
# Checks the house naming style (.clang-tidy: readability-identifier-naming
# only) over the project's own .cpp files of a configured build, and the
# project's headers they include. Prints every finding once and exits 1 if
# there is one; exits 77 (skipped) when clang-tidy-14 is not installed.
#
#   scripts/check_naming.sh [build-dir]     (default: build/dev)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build/dev}

if ! command -v clang-tidy-14 >/dev/null; then
  echo "clang-tidy-14 is not installed (scripts/setup.sh installs it): naming not checked"
  exit 77
fi
if [[ ! -f $build/compile_commands.json ]]; then
  echo "$build/compile_commands.json is missing: configure that build first" >&2
  exit 2
fi

# The tracked .cpp files the build compiles (not its generated ones).
mapfile -t files < <(
  python3 - "$build/compile_commands.json" "$root" <<'PYTHON'
import json, os, subprocess, sys
commands, root = sys.argv[1], sys.argv[2]
compiled = {os.path.realpath(os.path.join(entry["directory"], entry["file"])) for entry in json.load(open(commands))}
tracked = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard", "*.cpp"],
                         capture_output=True, text=True, check=True).stdout.split()
for path in sorted(tracked):
    if os.path.realpath(os.path.join(root, path)) in compiled:
        print(path)
PYTHON
)
((${#files[@]})) || { echo "no project sources in $build/compile_commands.json" >&2; exit 2; }

# Two files at a time; the headers are checked from whichever file includes
# them, so the same finding comes once per including file and is printed once.
findings=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P2 -n4 clang-tidy-14 -p "$build" --quiet --checks='-*,readability-identifier-naming' \
    --header-filter="^$root/(core|common|calculator|planner|tests|bench|fuzz)/" 2>/dev/null |
  grep -E '(warning|error): ' | sort -u || true)

if [[ -n $findings ]]; then
  echo "$findings"
  echo "$(wc -l <<<"$findings") name(s) against the house style"
  exit 1
fi
echo "naming: ${#files[@]} files and their headers follow the house style"
