#!/usr/bin/env bash
# Builds the Debian package with cpack, checks its fields and files, unpacks it
# into a temporary root and starts the installed programs on a private X server
# with a window manager: a window titled "Skarvel 1.1..." must appear, and
# closing it must end the calculator with exit code 0; the planner's window
# must appear too, and Ctrl+Q must end it with exit code 0.
# Usage: deb_starts.sh CPACK_CONFIG
set -euo pipefail
cpack_config=$1

source "$(dirname "$0")/../x_session.sh"
work=$session_dir

cpack --config "$cpack_config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { show_log "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/out/*.deb)
((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail "cpack made ${#debs[@]} .deb files: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# Files: everything under /usr, and the pieces a desktop expects.
outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
dpkg-deb --extract "$deb" "$work/root"
for file in usr/share/applications/skarvel.desktop usr/share/metainfo/org.example.skarvel.metainfo.xml \
  usr/share/man/man1/skarvel.1.gz usr/share/man/de/man1/skarvel.1.gz usr/share/doc/skarvel/copyright \
  usr/share/doc/skarvel/changelog.gz usr/share/applications/skarvel-planer.desktop \
  usr/share/metainfo/org.example.skarvel.planer.metainfo.xml usr/share/mime/packages/skarvel-plan.xml \
  usr/share/man/man1/skarvel-planer.1.gz usr/share/man/de/man1/skarvel-planer.1.gz \
  usr/share/icons/hicolor/scalable/apps/skarvel-planer.svg usr/share/icons/hicolor/48x48/apps/skarvel-planer.png \
  usr/share/man/man1/skarvel-plan.1.gz usr/share/man/de/man1/skarvel-plan.1.gz usr/share/skarvel/parts; do
  [[ -f $work/root/$file ]] || fail "the package holds no $file"
done
program=$work/root/usr/bin/skarvel
[[ -x $program ]] || fail "the package holds no usr/bin/skarvel: the program target skarvel is not built yet"
planner=$work/root/usr/bin/skarvel-planer
plan_command=$work/root/usr/bin/skarvel-plan
for file in "$planner" "$plan_command"; do
  [[ -x $file ]] || fail "the package holds no usr/${file#*/usr/}"
done
"$plan_command" --version >"$work/plan.log" 2>&1 || { show_log "$work/plan.log"; fail "skarvel-plan --version failed"; }
XDG_DATA_DIRS=$work/root/usr/share "$plan_command" --list-parts --format csv >"$work/parts.log" 2>&1 ||
  { show_log "$work/parts.log"; fail "skarvel-plan --list-parts failed"; }
grep -q '^lens,triplet-330mm-f4.5-surfaces,' "$work/parts.log" ||
  { show_log "$work/parts.log"; fail "skarvel-plan does not list the installed parts"; }

# Fields: the shared libraries come from dpkg-shlibdeps, the fonts by hand.
fields=$(dpkg-deb --field "$deb")
echo "$fields"
depends=$(dpkg-deb --field "$deb" Depends)
for wanted in fonts-liberation libqt6widgets6 libjpeg62-turbo libc6; do
  [[ ", $depends," == *", $wanted "* || ", $depends," == *", $wanted,"* ]] ||
    fail "Depends lacks $wanted: $depends"
done
[[ $(dpkg-deb --field "$deb" Recommends) == *qt6-translations-l10n* ]] ||
  fail "Recommends lacks qt6-translations-l10n"
[[ $(dpkg-deb --field "$deb" Version) == 1.1* ]] || fail "the version is not 1.1"

# A private X server on a free display, and openbox to close the window the
# way a user does.
start_x_session
start_program "$program"
wait_until 60 "window titled 'Skarvel 1.1...'" find_window '^Skarvel 1\.1'
echo "window: $(xdo getwindowname "$window")"
# The task bar ties the window to its menu entry through the window's class.
wm_class=$(xprop -id "$window" WM_CLASS)
entry_class=$(sed -n 's/^StartupWMClass=//p' "$work/root/usr/share/applications/skarvel.desktop")
[[ $wm_class == *", \"$entry_class\"" ]] || fail "window class $wm_class differs from StartupWMClass=$entry_class"

xdo windowactivate --sync "$window"
xdo key --clearmodifiers alt+F4
wait_for_program_end 20 Alt+F4
((program_status == 0)) || fail "the program ended with exit code $program_status"
echo "the installed program started, showed its window and ended with exit code 0"

# The installed planner: its window on a new plan, Ctrl+Q with nothing to save.
start_program env LC_ALL=C.UTF-8 "$planner"
wait_until 60 "window titled 'Untitled — Skarvel Planer'" find_window '^Untitled .* Skarvel Planer$'
xdo windowactivate --sync "$window"
xdo key --clearmodifiers ctrl+q
wait_for_program_end 20 Ctrl+Q
((program_status == 0)) || fail "the planner ended with exit code $program_status"
echo "the installed planner started, showed its window and ended with exit code 0"
