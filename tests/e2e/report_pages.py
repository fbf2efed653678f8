#!/usr/bin/python3
"""Reads a PDF report back the way poppler's tools see it: its text with
pdftotext, its pages as pictures with pdftoppm.

Checks that the text holds every figure (blanks and line breaks ignored,
ligatures such as "ﬁ" read as their letters), and that below each drawing's
heading, up to the next heading or the page's end, something is drawn: with
every word blanked out, enough dark ink and enough colour remain. Prints what
it measured; exits 1 with the reasons when a check fails.

Usage: report_pages.py PDF WORK_DIR [--figure TEXT]... [--drawing HEADING]...
"""

import argparse
import glob
import html
import os
import re
import subprocess
import sys
import unicodedata

# Pixels per point of the rendered pages.
SCALE = 2
# Shares of a drawing's region that must be ink (dark) and colour (not grey).
MIN_INK = 0.004
MIN_COLOUR = 0.0005


def compact(text):
    return re.sub(r"\s", "", unicodedata.normalize("NFKC", text))


def run(arguments):
    return subprocess.run(arguments, check=True, capture_output=True, text=True, timeout=120).stdout


class Word:
    def __init__(self, page, match):
        self.page = page
        self.x_min, self.y_min, self.x_max, self.y_max = (float(match.group(k)) for k in range(1, 5))
        self.text = html.unescape(match.group(5))


def words_of(pdf):
    """Every word with its page and box in points, pages in order."""
    layout = run(["pdftotext", "-bbox", pdf, "-"])
    words = []
    pages = re.split(r"<page ", layout)[1:]
    pattern = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>')
    for number, page in enumerate(pages):
        words += [Word(number, match) for match in pattern.finditer(page)]
    return words, len(pages)


def find_heading(words, heading):
    """The words that spell the heading, in a row on one page."""
    wanted = heading.split()
    for start in range(len(words) - len(wanted) + 1):
        run_of_words = words[start : start + len(wanted)]
        if [w.text for w in run_of_words] == wanted and len({w.page for w in run_of_words}) == 1:
            return run_of_words
    return None


def read_ppm(path):
    with open(path, "rb") as file:
        data = file.read()
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(header.group(1)), int(header.group(2))
    return width, height, bytearray(data[header.end() :])


def measure(picture, words, page, top, bottom):
    """Shares of ink and colour between top and bottom (points) on the page,
    the words blanked out."""
    width, height, pixels = picture
    for word in words:
        if word.page != page:
            continue
        for y in range(max(0, int(word.y_min * SCALE) - 1), min(height, int(word.y_max * SCALE) + 2)):
            row = y * width * 3
            left = max(0, int(word.x_min * SCALE) - 1)
            right = min(width, int(word.x_max * SCALE) + 2)
            pixels[row + left * 3 : row + right * 3] = b"\xff" * ((right - left) * 3)
    ink = colour = total = 0
    for y in range(max(0, int(top * SCALE)), min(height, int(bottom * SCALE))):
        row = y * width * 3
        for x in range(width):
            r, g, b = pixels[row + x * 3 : row + x * 3 + 3]
            total += 1
            if min(r, g, b) < 200:
                ink += 1
            if max(r, g, b) - min(r, g, b) > 60:
                colour += 1
    return ink / max(total, 1), colour / max(total, 1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("pdf")
    parser.add_argument("work_dir")
    parser.add_argument("--figure", action="append", default=[])
    parser.add_argument("--drawing", action="append", default=[])
    options = parser.parse_args()
    failures = []

    text = compact(run(["pdftotext", options.pdf, "-"]))
    for figure in options.figure:
        if compact(figure) not in text:
            failures.append(f"the text lacks '{figure}'")

    words, page_count = words_of(options.pdf)
    prefix = os.path.join(options.work_dir, "page")
    run(["pdftoppm", "-r", str(72 * SCALE), options.pdf, prefix])
    pictures = sorted(glob.glob(prefix + "-*.ppm"))
    print(f"{page_count} pages, {len(pictures)} pictures")
    if page_count == 0 or len(pictures) != page_count:
        failures.append(f"pdftoppm made {len(pictures)} pictures of {page_count} pages")

    headings = {}
    for heading in options.drawing:
        found = find_heading(words, heading)
        if found is None:
            failures.append(f"no heading '{heading}'")
        else:
            headings[heading] = found
    for heading, found in headings.items():
        page = found[0].page
        if page >= len(pictures):
            continue
        top = max(w.y_max for w in found) + 2
        # Down to the next heading on the page, or to the page's end.
        below = [h[0].y_min for h in headings.values() if h[0].page == page and h[0].y_min > top]
        bottom = min(below) - 2 if below else read_ppm(pictures[page])[1] / SCALE
        ink, colour = measure(read_ppm(pictures[page]), words, page, top, bottom)
        print(f"'{heading}': page {page + 1}, {top:.0f}–{bottom:.0f} pt, ink {ink:.2%}, colour {colour:.2%}")
        if ink < MIN_INK or colour < MIN_COLOUR:
            failures.append(f"too little drawn under '{heading}': ink {ink:.2%}, colour {colour:.2%}")

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        print("--- the report's text\n" + run(["pdftotext", "-layout", options.pdf, "-"]))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
