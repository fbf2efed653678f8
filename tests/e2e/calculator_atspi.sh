# The calculator as a screen reader reads it (AT-SPI, through
# accessible_texts.py) and its error box "Skarvel" as the window manager sees
# it (xdotool). Sourced after x_session.sh, not run.
#
#   start_accessible_program COMMAND...   the accessibility bus, then the program with Qt's bridge on
#   texts                     one tab-separated line per object: window role, window name,
#                             role, name, description, text, focus
#   query CONDITION [VALUE]   some object meets the awk condition (which may use `caption`, `value`)
#   shows TEXT                a figure or text in the calculator window
#   edit_focused_with TEXT    the focused edit of the calculator window reads TEXT
#   box_says TEXT             a label of the box reads TEXT
#   box_up                    a box is on the screen, `box` set to it
#   no_box_window, no_box     no box on the screen (no_box: nor for a screen reader)
#   active                    the calculator window is the active one
#   end_with_alt_f4           Alt+F4 ends the program with exit code 0

atspi_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
caption='Skarvel 1.1          https://skarvel.example.org          Projektionsrechner der Skarvel-Entwickler'

# The accessibility bus running before the program starts, so that the
# program registers with it (the bus launcher also leaves the bus's address
# on the X server's root window); the program with Qt's accessibility bridge
# on, so that a screen reader can read it and its boxes.
start_accessible_program() {
  timeout 20 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || { show_log "$session_dir/dbus.log"; fail "the accessibility bus did not start"; }
  start_program env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
}

texts() { timeout 20 /usr/bin/python3 "$atspi_dir/accessible_texts.py" "$program_pid"; }
query() {
  texts | awk -F'\t' -v caption="$caption" -v value="${2-}" "$1"' { found = 1 } END { exit !found }'
}
shows() { query '$2 == caption && ($4 == value || $5 == value || $6 == value)' "$1"; }
edit_focused_with() { query '$2 == caption && $3 == "text" && $6 == value && $7 == "focused"' "$1"; }
box_says() { query '$1 == "alert" && $2 == "Skarvel" && $3 == "label" && ($4 == value || $6 == value)' "$1"; }

box_window() { xdotool search --onlyvisible --name '^Skarvel$' 2>/dev/null | head -n1; }
box=""
box_up() { box=$(box_window) && [[ -n $box ]]; }
no_box_window() { [[ -z $(box_window) ]]; }
no_box() { no_box_window && ! query '$1 == "alert"'; }
active() { [[ $(xdo getactivewindow) == "$window" ]]; }

end_with_alt_f4() {
  xdo windowactivate --sync "$window"
  xdo key alt+F4
  wait_for_program_end 60 Alt+F4
  ((program_status == 0)) || fail "the program ended with exit code $program_status"
  echo "the program ended with exit code 0"
}
