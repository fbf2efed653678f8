#!/usr/bin/python3
"""Prints what a screen reader reads from one running program, one line per
object of its windows:

    <window role> TAB <window name> TAB <role> TAB <name> TAB <description>
    TAB <text> TAB <focused>

<text> is the object's text content (edits), <focused> is "focused" or empty;
line breaks inside names and texts become spaces. Prints nothing while the
program has not registered with the accessibility bus yet.

Usage: accessible_texts.py PID
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def flat(text):
    return " ".join((text or "").split("\n"))


def text_of(node):
    if "Text" not in node.get_interfaces():
        return ""
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def walk(window, node):
    focused = node.get_state_set().contains(Atspi.StateType.FOCUSED)
    print(
        "\t".join(
            [
                window.get_role_name(),
                flat(window.get_name()),
                node.get_role_name(),
                flat(node.get_name()),
                flat(node.get_description()),
                flat(text_of(node)),
                "focused" if focused else "",
            ]
        )
    )
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            walk(window, child)


def main():
    pid = int(sys.argv[1])
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is None or application.get_process_id() != pid:
            continue
        for window_index in range(application.get_child_count()):
            window = application.get_child_at_index(window_index)
            if window is not None:
                walk(window, window)


if __name__ == "__main__":
    main()
