#!/usr/bin/env python3
"""Writes the German words of a Qt translation file as JSON for the web page:
{context: {source: translation}}, finished translations only, so that the page
says what the desktop says and falls back to the English source where the file
has no German."""
import json
import sys
import xml.etree.ElementTree as ElementTree


def main(path):
    catalogue = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        words = catalogue.setdefault(name, {})
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            words[message.findtext("source")] = translation.text or ""
    json.dump(catalogue, sys.stdout, ensure_ascii=False, separators=(",", ":"), sort_keys=True)


if __name__ == "__main__":
    main(sys.argv[1])
