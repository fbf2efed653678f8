#!/usr/bin/env bash
# Makes locales for the tests from the system's locale sources into DIR (for
# LOCPATH), so that they need not be installed. A locale already made stays.
#
# Usage: make_test_locales.sh DIR LOCALE...   (a LOCALE such as ps_AF.UTF-8)
set -euo pipefail
dir=$1
shift
mkdir -p "$dir"
for locale in "$@"; do
  [[ ! -e $dir/$locale/LC_NUMERIC ]] || continue
  # Made beside and moved into place, so that no reader sees half a locale.
  making=$(mktemp -d "$dir/.making.XXXXXX")
  # -c: some locale sources draw warnings that do not concern the numbers.
  localedef -c -i "${locale%%.*}" -f "${locale#*.}" "$making/$locale" || true
  [[ -e $making/$locale/LC_NUMERIC ]] || {
    rm -rf "$making"
    echo "localedef could not make $locale (is the locales package installed?)" >&2
    exit 1
  }
  mv "$making/$locale" "$dir/"
  rmdir "$making"
  echo "made $locale"
done
