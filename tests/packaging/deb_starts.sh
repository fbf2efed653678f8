#!/usr/bin/env bash
# Builds the Debian package with cpack, checks its fields and files, unpacks it
# into a temporary root and starts the installed program on a private X server
# with a window manager: a window titled "Skarvel 1.1..." must appear, and
# closing it must end the program with exit code 0.
# Usage: deb_starts.sh CPACK_CONFIG
set -euo pipefail
cpack_config=$1

work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

show_log() {
  echo "--- $1"
  cat "$1" || true
}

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
  usr/share/doc/skarvel/changelog.gz; do
  [[ -f $work/root/$file ]] || fail "the package holds no $file"
done
program=$work/root/usr/bin/skarvel
[[ -x $program ]] || fail "the package holds no usr/bin/skarvel: the program target skarvel is not built yet"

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
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
for ((i = 0; i < 100; i++)); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { show_log "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=:$(head -n1 "$work/display")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
started+=($!)
for ((i = 0; i < 100; i++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { show_log "$work/openbox.log"; fail "openbox did not start"; }

"$program" >"$work/skarvel.log" 2>&1 &
app=$!
started+=("$app")
window=""
for ((i = 0; i < 300; i++)); do
  window=$(xdotool search --onlyvisible --name '^Skarvel 1\.1' 2>/dev/null | head -n1) || true
  [[ -n $window ]] && break
  kill -0 "$app" 2>/dev/null || { show_log "$work/skarvel.log"; fail "the program ended before showing its window"; }
  sleep 0.1
done
[[ -n $window ]] || { show_log "$work/skarvel.log"; fail "no window titled 'Skarvel 1.1...' within 30 s"; }
echo "window: $(xdotool getwindowname "$window")"
# The task bar ties the window to its menu entry through the window's class.
wm_class=$(xprop -id "$window" WM_CLASS)
entry_class=$(sed -n 's/^StartupWMClass=//p' "$work/root/usr/share/applications/skarvel.desktop")
[[ $wm_class == *", \"$entry_class\"" ]] || fail "window class $wm_class differs from StartupWMClass=$entry_class"

xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers alt+F4
for ((i = 0; i < 200; i++)); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "the program still runs 20 s after Alt+F4"
status=0
wait "$app" || status=$?
((status == 0)) || { show_log "$work/skarvel.log"; fail "the program ended with exit code $status"; }
echo "the installed program started, showed its window and ended with exit code 0"
