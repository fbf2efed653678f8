#!/usr/bin/env bash
# Checks that no switch over one of the house's own enums has a `default:`:
# every enumerator is written out, so that a new one makes -Wswitch name each
# switch that must learn it instead of falling silently into a default.
# Switches over Qt's enums (hundreds of event types, say) and over plain
# integers may keep their default. Reads the types from clang's syntax tree
# (clang-query) over the project's own .cpp files of a configured build and
# the project's headers they include. Prints every such default once and
# exits 1 if there is one; exits 77 (skipped) when clang-query-14 is missing.
#
#   scripts/check_switches.sh [build-dir]     (default: build/dev)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build/dev}

if ! command -v clang-query-14 >/dev/null; then
  echo "clang-query-14 is not installed (scripts/setup.sh installs it): switches not checked"
  exit 77
fi
if [[ ! -f $build/compile_commands.json ]]; then
  echo "$build/compile_commands.json is missing: configure that build first" >&2
  exit 2
fi

# The tracked .cpp files of the program folders the build compiles that hold
# a `default:` or include a header of the house that does: only they can
# break the rule, and parsing every file would take minutes.
mapfile -t files < <(
  python3 - "$build/compile_commands.json" "$root" <<'PYTHON'
import json, os, re, subprocess, sys
commands, root = sys.argv[1], sys.argv[2]
compiled = {os.path.realpath(os.path.join(entry["directory"], entry["file"])) for entry in json.load(open(commands))}
tracked = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard",
                          "core", "common", "calculator", "planner"],
                         capture_output=True, text=True, check=True).stdout.split()
def has_default(path):
    return re.search(r"\bdefault\s*:", open(os.path.join(root, path), encoding="utf-8").read()) is not None
headers = {path for path in tracked if path.endswith(".h") and has_default(path)}
for path in sorted(tracked):
    if not path.endswith(".cpp") or os.path.realpath(os.path.join(root, path)) not in compiled:
        continue
    includes = set(re.findall(r'#\s*include\s*"([^"]+)"', open(os.path.join(root, path), encoding="utf-8").read()))
    if has_default(path) or includes & headers:
        print(path)
PYTHON
)
if ((${#files[@]} == 0)); then
  echo "switches: no default anywhere in the program folders"
  exit 0
fi

# An enum declared outside the system headers (Qt's are system headers here).
own_enum='hasUnqualifiedDesugaredType(enumType(hasDeclaration(enumDecl(unless(isExpansionInSystemHeader())))))'
matcher="switchStmt(hasCondition(ignoringParenImpCasts(hasType($own_enum))), forEachSwitchCase(defaultStmt().bind(\"default\")))"

# A header's switch is found from every file that includes it: printed once.
findings=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P2 -n8 clang-query-14 -p "$build" -c 'set output diag' -c "match $matcher" 2>/dev/null |
  grep -E '^/.*: note: "default" binds here' | sed -E "s#^$root/##; s#: note: .*#: default: in a switch over an enum#" |
  grep -E '^(core|common|calculator|planner)/' | sort -u || true)

if [[ -n $findings ]]; then
  echo "$findings"
  echo "$(wc -l <<<"$findings") default(s) in switches over the house's enums: write the cases out"
  exit 1
fi
echo "switches: no default in a switch over the house's enums (${#files[@]} files with a default read)"
