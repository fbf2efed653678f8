#!/usr/bin/env bash
# Checks both desktop entries, the AppStream metainfo, the plan files' MIME
# type, the man pages and the licence with the tools a Debian desktop reads
# them with. Usage: validate_files.sh PACKAGING_DIR
set -uo pipefail
dir=$1
failed=0

fail() {
  echo "FAIL: $*"
  failed=1
}

# desktop-file-validate exits 0 on hints and warnings alike; only hints pass.
for entry in skarvel.desktop skarvel-planer.desktop; do
  out=$(desktop-file-validate "$dir/$entry" 2>&1)
  status=$?
  problems=$(grep -v ': hint: ' <<<"$out")
  ((status == 0)) && [[ -z $problems ]] || fail "desktop-file-validate $entry: $out"
done

for metainfo in "$dir"/*.metainfo.xml; do
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) ||
    fail "appstreamcli validate $(basename "$metainfo"): $out"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "$(basename "$metainfo") is not GPL-3.0-or-later"
done

# The plan files' type: well-formed, read by update-mime-database into a
# private database that maps *.skarvelplan to it; the planner's desktop entry
# opens files of that type and its metainfo names it.
mime_xml="$dir/skarvel-plan.xml"
plan_type=application/x-skarvel-plan
out=$(xmllint --noout "$mime_xml" 2>&1) || fail "xmllint skarvel-plan.xml: $out"
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
mkdir -p "$database/packages"
cp "$mime_xml" "$database/packages/"
out=$(update-mime-database "$database" 2>&1) || fail "update-mime-database: $out"
grep -qx "50:$plan_type:\*\.skarvelplan" "$database/globs2" 2>/dev/null ||
  fail "the MIME database does not map *.skarvelplan to $plan_type: $(cat "$database/globs2" 2>&1)"
grep -qx "MimeType=$plan_type;" "$dir/skarvel-planer.desktop" ||
  fail "skarvel-planer.desktop does not declare $plan_type"
grep -qx 'Exec=skarvel-planer %f' "$dir/skarvel-planer.desktop" ||
  fail "skarvel-planer.desktop does not pass the file to the planer"
grep -q "<mediatype>$plan_type</mediatype>" "$dir/org.example.skarvel.planer.metainfo.xml" ||
  fail "the planner's metainfo does not provide $plan_type"

# groff reports every warning of the man macros; lexgrog reads the NAME line
# that whatis and apropos use.
declare -A names=([skarvel.1]="skarvel - lens and picture size calculator for home-built LCD projectors"
  [skarvel.de.1]="skarvel - Objektiv- und Bildgrößenrechner für selbstgebaute LCD-Projektoren"
  [skarvel-planer.1]="skarvel-planer - plan a home-built LCD projector from any two known values"
  [skarvel-planer.de.1]="skarvel-planer - selbstgebaute LCD-Projektoren aus zwei beliebigen bekannten Werten planen")
for page in "${!names[@]}"; do
  out=$(LC_ALL=C.UTF-8 groff -K utf8 -man -Tutf8 -ww -z "$dir/man/$page" 2>&1)
  [[ -z $out ]] || fail "groff warnings in $page: $out"
  out=$(LC_ALL=C.UTF-8 lexgrog "$dir/man/$page" 2>&1)
  [[ $out == *": \"${names[$page]}\"" ]] || fail "lexgrog $page: $out"
done

# The licence: the GPL version 3 at the project's root, the same in the
# Debian copyright file.
head -n 3 "$dir/../LICENSE" | grep -q 'Version 3, 29 June 2007' || fail "LICENSE is not the GPL version 3"
grep -qx 'License: GPL-3.0+' "$dir/copyright" || fail "the copyright file does not name GPL-3.0+"

((failed == 0)) && echo "desktop entries, metainfo, MIME type, man pages and licence are valid"
exit "$failed"
