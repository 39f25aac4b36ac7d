#!/usr/bin/env python3
"""Every shipped language (translations/languages.txt) has its catalogue complete: no text
unfinished, none missing (lupdate, run on a copy, finds nothing new in the code), and every
placeholder of the English text (%1 to %9, %n, %Ln) kept in the translation: in every plural form
for %1 to %9, in at least one for the count. A language counts as shipped only when this holds.
Usage: catalogue_complete.py <source dir> <lupdate>"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ARGUMENT = re.compile(r"%[1-9]")
COUNT = re.compile(r"%L?n")


def shipped(root):
    for line in (root / "translations" / "languages.txt").read_text(encoding="utf-8").splitlines():
        words = line.split()
        if len(words) == 2 and not line.startswith("#") and words[1] == "shipped":
            yield words[0]


def problems_of(ts):
    problems = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{name}: \"{source}\""
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                problems.append(f"{where} is unfinished")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            if any(not form.strip() and source.strip() for form in forms):
                problems.append(f"{where} has an empty translation")
            for form in forms:
                if sorted(ARGUMENT.findall(form)) != sorted(ARGUMENT.findall(source)):
                    problems.append(f"{where}: \"{form}\" does not keep the placeholders {ARGUMENT.findall(source)}")
            if COUNT.search(source) and not any(COUNT.search(form) for form in forms):
                problems.append(f"{where} never says the count")
    return problems


def main():
    root, lupdate = pathlib.Path(sys.argv[1]), sys.argv[2]
    languages = list(shipped(root))
    failures = []
    if not languages:
        failures.append("no language is shipped")
    with tempfile.TemporaryDirectory() as scratch:
        for code in languages:
            ts = root / "translations" / f"sorvanta_{code}.ts"
            if not ts.exists():
                failures.append(f"{code}: {ts.name} is missing")
                continue
            failures += [f"{code}: {p}" for p in problems_of(ts)]
            # The texts of today's code: a copy brought up to date must gain nothing unfinished.
            copy = pathlib.Path(scratch) / ts.name
            shutil.copy(ts, copy)
            subprocess.run([str(root / "scripts" / "update-translations"), str(copy)], check=True,
                           env={**os.environ, "LUPDATE": lupdate})
            failures += [f"{code} (texts of the code): {p}" for p in problems_of(copy) if "unfinished" in p]
    for failure in failures:
        print("FAIL -", failure)
    print(f"{len(languages)} shipped language(s): {', '.join(languages)}; {len(failures)} problem(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
