#!/usr/bin/env bash
# The installed planner as a user meets it: the build installed into a
# temporary prefix, started through its desktop entry's command on a private
# X server with openbox, driven from outside with xdotool.
#
# In English (C.UTF-8): the worked case typed in, saved as a plan file with
# Ctrl+S, the report exported as PDF through the File menu (Alt+F, P) and the
# file dialog, then read back with pdftotext and pdftoppm: the figures in the
# text, the side view and the chart drawn under their headings. A change to
# the lamp, Ctrl+Q, and Discard in the prompt: exit code 0, the saved plan
# keeps its lamp. In German (de_DE.UTF-8): the saved plan given on the
# command line, the report exported through "Datei" with German figures and
# headings, Ctrl+Q without a prompt: exit code 0.
#
# Usage: planner_report_e2e.sh CMAKE BUILD_DIR LOG_DIR (the reports stay in LOG_DIR)
set -euo pipefail
cmake=$1
build_dir=$2
log_dir=$3
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../x_session.sh"
source "$here/planner_keyboard.sh"
work=$session_dir
mkdir -p "$log_dir"
on_fail() {
  echo "--- windows on the screen"
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
  timeout 20 import -window root "$log_dir/planner_e2e_failure.png" && echo "screenshot: $log_dir/planner_e2e_failure.png"
}

# The installed files, not the build's: the program in bin, its desktop entry
# in share, Qt's own translations from the system.
prefix=$work/prefix
"$cmake" --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { show_log "$work/install.log"; fail "cmake --install failed"; }
entry=$prefix/share/applications/skarvel-planer.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ $exec_line == "skarvel-planer %f" ]] || fail "the desktop entry runs '$exec_line'"
[[ -x $prefix/bin/skarvel-planer ]] || fail "nothing installed as bin/skarvel-planer"
export PATH=$prefix/bin:$PATH

# Starts the installed planner as the menu entry does, in a language, with
# the file given for %f (none when empty).
start_planner() {
  local language=$1 file=$2
  local command
  read -r -a command <<<"${exec_line/ %f/}"
  [[ -z $file ]] || command+=("$file")
  start_program env -u LC_ALL -u LANGUAGE -u LC_NUMERIC -u LC_MESSAGES LANG="$language" "${command[@]}"
}
title_is() { [[ $(xdo getwindowname "$window" 2>/dev/null) == "$1" ]]; }
# The window with exactly this title; xdotool's patterns are matched byte by
# byte, so they leave the dashes to the comparison.
planner_window() { find_window "^${1%% *} .* Skarvel Planer\$" && title_is "$1"; }
# A file dialog: its name field holds the suggested name, selected.
save_through_dialog() {
  local title=$1 path=$2
  local dialog=""
  dialog_up() { dialog=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1) && [[ -n $dialog ]]; }
  wait_until 20 "file dialog '$title'" dialog_up
  xdo windowactivate --sync "$dialog"
  xdo key ctrl+a
  xdo type --delay 10 "$path"
  xdo key Return
  dialog_gone() { ! dialog_up; }
  wait_until 20 "file dialog '$title' closed" dialog_gone
}
check_report() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  python3 "$here/report_pages.py" "$log_dir/$name.pdf" "$work/$name" "$@" || fail "the report $name.pdf"
}

start_x_session

echo "English: the worked case typed, saved, exported"
plan=$work/living-room.skarvelplan
start_planner C.UTF-8 ""
wait_until 60 "window 'Untitled — Skarvel Planer'" planner_window "Untitled — Skarvel Planer"
type_worked_case
wait_until 10 "the modified mark in the title" title_is "Untitled* — Skarvel Planer"
xdo key --clearmodifiers ctrl+s
save_through_dialog "Save Plan" "$plan"
wait_until 10 "the plan's name in the title" title_is "living-room.skarvelplan — Skarvel Planer"
grep -q '"lamp_lumens": *10000' "$plan" || fail "the saved plan lacks the lamp: $(cat "$plan")"

rm -f "$log_dir/english.pdf"
xdo key --clearmodifiers alt+f
xdo key p
save_through_dialog "Export Report" "$log_dir/english.pdf"
wait_until 20 "the report written" test -s "$log_dir/english.pdf"
check_report english \
  --figure "Skarvel Planer — living-room.skarvelplan" --figure "25.4 cm" --figure "1024 px" \
  --figure "34.77 cm" --figure "369.77 cm" --figure "9.63" --figure "244.73 cm" --figure "195.78 cm" \
  --figure "146.84 cm" --figure "1.71 : 1" --figure "270 lm" --figure "29.9 cd/m²" --figure "78 %" \
  --figure "g = 34.77 cm" --figure "b = 335.00 cm" --figure "H = 146.84 cm" \
  --drawing "Side view, to scale" --drawing "Picture diagonal and panel to lens over lens to screen"

echo "English: a change discarded on quitting"
type_into_field alt+m 12000
wait_until 10 "the modified mark in the title" title_is "living-room.skarvelplan* — Skarvel Planer"
quit_discarding_changes
((program_status == 0)) || fail "the planner ended with exit code $program_status"
grep -q '"lamp_lumens": *10000' "$plan" || fail "the discarded change reached the plan: $(cat "$plan")"

echo "German: the saved plan opened from the command line, exported"
start_planner de_DE.UTF-8 "$plan"
wait_until 60 "window 'living-room.skarvelplan – Skarvel Planer'" \
  planner_window "living-room.skarvelplan – Skarvel Planer"
rm -f "$log_dir/german.pdf"
xdo windowactivate --sync "$window"
xdo key --clearmodifiers alt+d
xdo key p
save_through_dialog "Bericht exportieren" "$log_dir/german.pdf"
wait_until 20 "the report written" test -s "$log_dir/german.pdf"
check_report german \
  --figure "34,77 cm" --figure "9,63" --figure "244,73 cm" --figure "1,71 : 1" --figure "g = 34,77 cm" \
  --figure "unsichtbar ab 657 cm" --figure "Panel ±0,876 mm · Leinwand ±81,3 mm" --figure "etwa 34,8 cm" \
  --drawing "Seitenansicht, maßstäblich" --drawing "Bilddiagonale und Panel–Objektiv über Objektiv–Leinwand"
xdo key --clearmodifiers ctrl+q
wait_for_program_end 20 "Ctrl+Q on an unchanged plan"
((program_status == 0)) || fail "the planner ended with exit code $program_status"
echo "the installed planner exported both reports and ended with exit code 0 twice"
