#!/usr/bin/env python3
"""Writes a table of glob patterns, paths and whether git's wildmatch matches them.

Usage: glob_reference_table.py <work dir> <table file>

The paths are files of a generated tree in a throwaway git repository; for every pattern,
`git ls-files ':(glob)PATTERN'` names the files it matches. Each line of the table is
"1<TAB>pattern<TAB>path" or "0<TAB>...". Only patterns git and our globs read alike are made: "**"
as whole components (glued to other characters git reads it as "*"), no brackets or backslashes
(git's character classes and escapes), ASCII only (git's "?" is one byte, ours one character), and
at least one wildcard each (git takes a plain pathspec for a folder and everything in it).
"""
import itertools
import os
import random
import shutil
import subprocess
import sys

FOLDERS = ["a", "b", "ab", ".d", "x.y", "sav", "a b"]
FILES = ["slot.sav", "b.sav", ".sav", "c", "report.docx", "a*b", "q?", "ab.c.d", "savx", "a", "b.sav.bak", "x"]
PIECES = ["*", "?", "a", "b", "ab", "*.sav", "a*", "*b", "?b", "a?", "*.*", ".*", "slot.sav", "x.y",
          "*a*", "sav", "*.docx", "??", "a*b", "*sav*", ".d", "c", "a b", "*?"]


def paths():
    chosen = set()
    rng = random.Random(42)
    for depth in range(0, 5):
        for _ in range(40):
            folders = [rng.choice(FOLDERS) for _ in range(depth)]
            chosen.add("/".join(folders + [rng.choice(FILES)]))
    # A file may not also be a folder of another.
    folders = {"/".join(p.split("/")[:i]) for p in chosen for i in range(1, p.count("/") + 1)}
    return sorted(p for p in chosen if p not in folders)


def patterns():
    made = set()
    pieces = PIECES + ["**"]
    for length in (1, 2, 3):
        for combination in itertools.product(pieces, repeat=length):
            made.add("/".join(combination))
    rng = random.Random(7)
    chosen = {p for p in made if rng.random() < (0.4 if "**" in p else 0.1)}
    for extra in ["**/**", "**/a/**", "**/*.sav", "a/**/b/**/c", "**/b/**/slot.sav", "**/**/x", "a/**/**/b.sav",
                  "*/*/*/*", "**/?/**", "**/.*", "**/a b/**"]:
        chosen.add(extra)
    return sorted(p for p in chosen if any(c in p for c in "*?"))


def main():
    work, table = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    env = dict(os.environ, GIT_CONFIG_GLOBAL=os.devnull, GIT_CONFIG_NOSYSTEM="1")
    git = ["git", "-c", "core.ignorecase=false", "-c", "core.quotepath=off", "-C", work]
    subprocess.run(git + ["init", "-q"], check=True, env=env)
    files = paths()
    for path in files:
        os.makedirs(os.path.join(work, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(work, path), "w") as f:
            f.write("x")
    subprocess.run(git + ["add", "-A"], check=True, env=env)
    listed = subprocess.run(git + ["ls-files", "-z"], check=True, env=env, capture_output=True).stdout
    assert sorted(listed.decode().split("\0")[:-1]) == files, "git lists other files than were written"
    pairs = matched = 0
    with open(table, "w", encoding="utf-8") as out:
        for pattern in patterns():
            result = subprocess.run(git + ["ls-files", "-z", "--", ":(glob)" + pattern], check=True, env=env,
                                    capture_output=True).stdout
            matches = set(result.decode().split("\0")[:-1])
            for path in files:
                out.write(f"{int(path in matches)}\t{pattern}\t{path}\n")
                pairs += 1
                matched += path in matches
    print(f"{pairs} pairs, {matched} matching")


if __name__ == "__main__":
    main()
