#!/usr/bin/env python3
"""Every #include of src/ against the code map of ARCHITECTURE.md, the one place the rooms and their
imports are written down, so a wrong include fails here rather than in a review.

The "May import" cell of a room is a list of rooms, split at commas and semicolons. A parenthesis
after a room is a remark, unless it opens with backticked header names: then the room may take
only those headers (the names end at a colon, after which the remark goes on). A room may always
import itself; a room named in full must lie below the importer in the table, so an upward edge is
always a named header. Third-party libraries are rooms of their own: Qt, {fmt}, nlohmann-json,
CLI11.

Run with the source folder: includes_follow_the_map.py ROOT. With --self-test it also makes sure
the check catches what it is meant to catch."""

import pathlib
import re
import sys

LIBRARIES = {"Qt", "{fmt}", "nlohmann-json", "CLI11"}
CORE_ROOMS = ("rules", "projects", "detectors", "catalogue", "machine", "usage", "safety", "platform", "records", "text")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def library_of(header):
    if header.startswith("fmt/"):
        return "{fmt}"
    if header.startswith("nlohmann/"):
        return "nlohmann-json"
    if header.startswith("CLI/"):
        return "CLI11"
    if re.match(r"Q[A-Z]|Qt", header):
        return "Qt"
    return None


def room_of(path):
    """The room of a path relative to src/: the deepest folder the table names."""
    parts = path.split("/")
    if parts[0] == "core" and len(parts) > 2:
        return "core/" + parts[1]
    if len(parts) == 1:
        return "src"
    return parts[0]


def split_top_level(text):
    items, depth, current = [], 0, ""
    for ch in text:
        if ch in "([":
            depth += 1
        elif ch in ")]":
            depth -= 1
        if ch in ",;" and depth == 0:
            items.append(current.strip())
            current = ""
        else:
            current += ch
    items.append(current.strip())
    return [item for item in items if item]


def room_names(word, importer):
    """The rooms a word of a "May import" cell stands for, seen from the importer's row."""
    if word in ("core", "everything in core"):
        return ["core"] + ["core/" + room for room in CORE_ROOMS]
    if word == "top":
        return ["core"]
    if word in CORE_ROOMS:
        return ["core/" + word]
    if word in ("ui", "cli", "src") or word in LIBRARIES:
        return [word]
    raise ValueError(f"the row of {importer} names '{word}', which is no room of the map")


def folder_room(cell):
    """`src/ui/` -> ui, `src/core/` (top) -> core, `core/rules/` -> core/rules, `src/` (top) -> src."""
    folder = re.match(r"`([^`]+)`", cell).group(1).rstrip("/")
    if folder == "src":
        return "src"
    folder = folder.removeprefix("src/")
    return folder


def read_map(architecture_text):
    """The rooms in table order, and for each what it may import: room -> None (any header) or a
    set of header names."""
    section = architecture_text.split("## Code map", 1)[1].split("\n## ", 1)[0]
    order, grants = [], {}
    for line in section.splitlines():
        if not line.startswith("| `"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        importer = folder_room(cells[0])
        order.append(importer)
        allowed = {importer: None}
        if cells[-1] != "nothing":
            for item in split_top_level(cells[-1]):
                word, _, remark = item.partition("(")
                names = None
                if remark.lstrip().startswith("`"):
                    listed = remark.split(":", 1)[0]
                    names = set(re.findall(r"`([^`]+)`", listed))
                for room in room_names(word.strip(), importer):
                    if names is None:
                        allowed[room] = None
                    elif allowed.get(room, set()) is not None:
                        allowed[room] = allowed.get(room, set()) | names
        grants[importer] = allowed
    problems = []
    for position, importer in enumerate(order):
        for room, names in grants[importer].items():
            if names is None and room in order[:position]:
                problems.append(f"ARCHITECTURE.md: {importer} may import all of {room}, which lies above it; "
                                "an upward edge names its headers")
    return grants, problems


def names_header(header, room, names):
    inside = header.removeprefix(room + "/") if room not in ("src",) else header
    stem = inside.rsplit(".", 1)[0]
    return any(name in (inside, stem, pathlib.PurePosixPath(inside).name, pathlib.PurePosixPath(stem).name)
               for name in names)


def check_sources(sources, grants):
    """sources: path relative to src/ -> text. Returns one line per include the map does not allow."""
    problems = []
    for path, text in sorted(sources.items()):
        importer = room_of(path)
        allowed = grants.get(importer)
        if allowed is None:
            problems.append(f"{path}: its room {importer} is not in the code map")
            continue
        for match in INCLUDE.finditer(text):
            kind, header = match.groups()
            if kind == "<":
                library = library_of(header)
                if library and library not in allowed:
                    problems.append(f"{path}: <{header}> is {library}, which {importer} may not import")
                continue
            if header not in sources:
                beside = str(pathlib.PurePosixPath(path).parent / header).removeprefix("./")
                if beside not in sources:
                    problems.append(f"{path}: \"{header}\" is no header of src/")
                    continue
                header = beside
            room = room_of(header)
            if room not in allowed:
                problems.append(f"{path}: \"{header}\" is in {room}, which {importer} may not import")
            elif allowed[room] is not None and not names_header(header, room, allowed[room]):
                problems.append(f"{path}: \"{header}\" is not among the headers of {room} that {importer} "
                                f"may take ({', '.join(sorted(allowed[room]))})")
    return problems


def read_sources(src):
    return {str(file.relative_to(src)): file.read_text(encoding="utf-8", errors="replace")
            for file in sorted(src.rglob("*")) if file.suffix in (".h", ".cpp")}


def self_test(sources, architecture_text):
    """Each case changes the real tree or map in one way; the check must then say so."""
    grants, _ = read_map(architecture_text)
    some_catalogue_file = next(path for path in sources if room_of(path) == "core/catalogue")
    some_text_file = next(path for path in sources if room_of(path) == "core/text")
    some_rules_file = next(path for path in sources if room_of(path) == "core/rules")
    cases = [
        ("the catalogue takes the engine", {some_catalogue_file: '#include "core/engine.h"\n'}, None),
        ("text takes the records", {some_text_file: '#include "core/records/models.h"\n'}, None),
        ("the rules take a detectors header not named", {some_rules_file: '#include "core/detectors/orphan_search.h"\n'}, None),
        ("the engine takes Qt", {"core/engine.cpp": "#include <QString>\n"}, None),
        ("a header that does not exist", {some_text_file: '#include "core/text/missing.h"\n'}, None),
        ("a room outside the map", {"core/newroom/thing.cpp": '#include "core/text/utf8.h"\n'}, None),
        ("the map lets machine import all of the engine's room",
         {}, architecture_text.replace("| safety, platform, text", "| core, safety, platform, text", 1)),
    ]
    failures = []
    for name, edits, changed_map in cases:
        changed = dict(sources)
        for path, line in edits.items():
            changed[path] = line + changed.get(path, "")
        case_grants, map_problems = read_map(changed_map) if changed_map else (grants, [])
        if changed_map and "| core, safety, platform, text" not in changed_map:
            failures.append(f"self-test '{name}': the map no longer has the machine's row as expected")
        if not map_problems and not check_sources(changed, case_grants):
            failures.append(f"self-test '{name}': the check let it through")
    return failures


def main():
    args = [arg for arg in sys.argv[1:] if arg != "--self-test"]
    root = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parents[2])
    architecture_text = (root / "ARCHITECTURE.md").read_text(encoding="utf-8")
    sources = read_sources(root / "src")
    try:
        grants, problems = read_map(architecture_text)
        problems += check_sources(sources, grants)
        if "--self-test" in sys.argv:
            problems += self_test(sources, architecture_text)
    except (ValueError, AttributeError, IndexError) as error:
        problems = [f"ARCHITECTURE.md: the code map cannot be read: {error}"]
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{len(sources)} files of src/ import only what the code map allows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
