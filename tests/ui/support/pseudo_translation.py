#!/usr/bin/env python3
"""Writes a pseudo-translation of a catalogue: every text accented and about 40 % longer, its
placeholders (%1, %n, %Ln), emoji and edge spaces kept, so the window text test shows where a
layout holds only English. Made at build time for the tests; never shipped.
Usage: pseudo_translation.py <any sorvanta_<code>.ts> <output .ts>"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥîĵķĺɱñöþǫŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŠŢÛṼŴẊÝŽ")
PLACEHOLDER = re.compile(r"(%L?n|%[1-9])")


def pseudo(text):
    if not text:
        return text
    core = text.strip(" ")
    lead = text[: len(text) - len(text.lstrip(" "))]
    trail = text[len(text.rstrip(" ")):]
    parts = PLACEHOLDER.split(core)
    accented = "".join(part if PLACEHOLDER.fullmatch(part) else part.translate(ACCENTED) for part in parts)
    letters = sum(1 for c in core if c.isalpha())
    padding = "·" * max(1, round(letters * 0.4))
    return f"{lead}{accented} {padding}{trail}"


def main():
    source, target = sys.argv[1], sys.argv[2]
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_US")
    for message in root.iter("message"):
        text = pseudo(message.find("source").text or "")
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = text
        else:
            translation.text = text
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
