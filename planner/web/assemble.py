#!/usr/bin/env python3
"""Puts the page together as one file: the HTML with the style sheet, the
German catalogue, the compiled planner (its WebAssembly inside, as base64) and
the page's drawings and script in place of their markers."""
import sys


def inline_script(text):
    # A script's text ends at the first "</script": keep it from appearing.
    return text.replace("</script", "<\\/script")


def main(page, style, script, drawings, planner, catalogue):
    html = open(page, encoding="utf-8").read()
    parts = {
        "/*STYLE*/": open(style, encoding="utf-8").read(),
        "/*CATALOGUE*/": inline_script(open(catalogue, encoding="utf-8").read()),
        "/*PLANNER*/": inline_script(open(planner, encoding="utf-8").read()),
        "/*DRAWINGS*/": inline_script(open(drawings, encoding="utf-8").read()),
        "/*SCRIPT*/": inline_script(open(script, encoding="utf-8").read()),
    }
    for marker, text in parts.items():
        if html.count(marker) != 1:
            sys.exit(f"{page}: the marker {marker} must stand once")
        html = html.replace(marker, text)
    sys.stdout.write(html)


if __name__ == "__main__":
    main(*sys.argv[1:7])
