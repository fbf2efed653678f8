#!/usr/bin/env python3
"""Puts the page together as one file: the HTML with the style sheet, the
compiled planner's script, its WebAssembly, the German catalogue, the typical
parts file, and the page's drawings, measuring guide and script in place of
their markers. All but the style and the compiled planner's script go in
gzip-compressed as base64, about a third of their size, which the page
inflates with the browser's own DecompressionStream."""
import base64
import gzip
import sys


def inline_script(text):
    # A script's text ends at the first "</script": keep it from appearing.
    return text.replace("</script", "<\\/script")


def packed(path):
    # mtime 0: the same sources give the same page.
    data = gzip.compress(open(path, "rb").read(), compresslevel=9, mtime=0)
    return base64.b64encode(data).decode("ascii")


def main(page, style, script, drawings, planner, wasm, catalogue, parts, measuring):
    html = open(page, encoding="utf-8").read()
    parts = {
        "/*STYLE*/": open(style, encoding="utf-8").read(),
        "/*PLANNER*/": inline_script(open(planner, encoding="utf-8").read()),
        "/*WASM*/": packed(wasm),
        "/*CATALOGUE*/": packed(catalogue),
        "/*PARTS*/": packed(parts),
        "/*DRAWINGS*/": packed(drawings),
        "/*MEASURING*/": packed(measuring),
        "/*SCRIPT*/": packed(script),
    }
    for marker, text in parts.items():
        if html.count(marker) != 1:
            sys.exit(f"{page}: the marker {marker} must stand once")
    # One pass, so that no part's text is taken for a later marker.
    for marker, text in parts.items():
        html = html.replace(marker, text, 1)
    sys.stdout.write(html)


if __name__ == "__main__":
    main(*sys.argv[1:10])
