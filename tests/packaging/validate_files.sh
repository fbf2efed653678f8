#!/usr/bin/env bash
# Checks the desktop entry, the AppStream metainfo and both man pages with the
# tools a Debian desktop reads them with. Usage: validate_files.sh PACKAGING_DIR
set -uo pipefail
dir=$1
failed=0

fail() {
  echo "FAIL: $*"
  failed=1
}

# desktop-file-validate exits 0 on hints and warnings alike; only hints pass.
out=$(desktop-file-validate "$dir/skarvel.desktop" 2>&1)
status=$?
problems=$(grep -v ': hint: ' <<<"$out")
((status == 0)) && [[ -z $problems ]] || fail "desktop-file-validate skarvel.desktop: $out"

for metainfo in "$dir"/*.metainfo.xml; do
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) ||
    fail "appstreamcli validate $(basename "$metainfo"): $out"
done

# groff reports every warning of the man macros; lexgrog reads the NAME line
# that whatis and apropos use.
declare -A names=([skarvel.1]="skarvel - lens and picture size calculator for home-built LCD projectors"
  [skarvel.de.1]="skarvel - Objektiv- und Bildgrößenrechner für selbstgebaute LCD-Projektoren")
for page in "${!names[@]}"; do
  out=$(LC_ALL=C.UTF-8 groff -K utf8 -man -Tutf8 -ww -z "$dir/man/$page" 2>&1)
  [[ -z $out ]] || fail "groff warnings in $page: $out"
  out=$(LC_ALL=C.UTF-8 lexgrog "$dir/man/$page" 2>&1)
  [[ $out == *": \"${names[$page]}\"" ]] || fail "lexgrog $page: $out"
done

((failed == 0)) && echo "desktop entry, metainfo and man pages are valid"
exit "$failed"
