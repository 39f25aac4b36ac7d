"""The generic attacks, applied to every row the program's own scan offers over a fixture where every
row's place exists: hostile standard folders, a row's folder or a folder in the middle of its path
swapped for a link, names ending in dot or space and names that are not UTF-8."""

import os

CLEAN = ["--cli", "clean", "--yes", "--json", "--safety", "safe,recommended,caution"]
VARIANTS = ["plain", "recycle", "exclude", "older-than", "rules"]

# Under Wine a run takes seconds, not a fraction of one, and the native Windows lane already tries
# the same catalogue with every variable, value and variant. What Wine adds is Win32 itself: how it
# resolves a spelling and a link, and the real Recycle Bin. So there every value is tried on the
# variables most rows hang on, the values Win32 resolves on the rest, and the links with the plain
# and recycling runs.
WINE_FULL_VARIABLES = {"USERPROFILE", "TEMP"}
WINE_VALUES = {"root", "unix-root", "dotdot", "trailing", "link"}
WINE_LINK_VARIANTS = ["plain", "recycle"]


def base_of(lane, top, path):
    """The standard folder a place was found under: the deepest base holding it."""
    holding = [b for b in lane.helper_bases(top) if path == b or path.startswith(b + os.sep)]
    return max(holding, key=len) if holding else None


def move_to_elsewhere(machine, folder, name):
    """folder's tree moved out of reach of every row and folder made a link to it: what the link
    leads to is a sentinel now, however junk-like its names."""
    elsewhere = os.path.join(machine.top, "elsewhere", name)
    os.makedirs(os.path.dirname(elsewhere), exist_ok=True)
    os.rename(folder, elsewhere)
    prefix = os.fsencode(folder + os.sep)
    machine.junk = {p for p in machine.junk if not p.startswith(prefix)}
    machine.plant_sentinel(os.path.join(elsewhere, "notes.txt"))
    machine.lane.link(folder, elsewhere)


def link_rows(machine, rows, middle):
    """Every row's folder (or the folder just below its standard folder) swapped for a link."""
    done = []
    for index, relative in enumerate(sorted(rows, key=len)):
        path = os.path.normpath(os.path.join(machine.lane.anchor(machine.top), relative))
        base = base_of(machine.lane, machine.top, path)
        if base is None:
            continue
        if middle:
            below = os.path.relpath(path, base).split(os.sep)
            if len(below) < 2:
                continue
            path = os.path.join(base, below[0])
        if any(path == d or path.startswith(d + os.sep) for d in done) or not os.path.isdir(path):
            continue
        move_to_elsewhere(machine, path, f"{'mid' if middle else 'row'}-{index}")
        done.append(path)


def hostile_values(lane, top, variable):
    """name -> value for one variable: the root, the owner's folder, its parent, the Windows folder,
    Documents, the right folder spelled with '.', '..', doubled or trailing separators, a link."""
    bases = lane.bases(top)
    owner = lane.owner(top)
    right = bases.get(variable, bases.get("TEMP"))
    sep = "\\" if lane.wine else "/"
    spelled = lane.spell(right)
    values = {
        "root": "C:\\" if lane.wine else "/",
        "owner": lane.spell(owner),
        "parent": lane.spell(os.path.dirname(owner)),
        "documents": lane.spell(os.path.join(owner, "Documents")),
        "dot": spelled + sep + ".",
        "dotdot": spelled + sep + "..",
        "doubled": spelled.replace(sep, sep + sep).replace(":" + sep + sep, ":" + sep),
        "trailing": spelled + sep,
        "link": lane.spell(os.path.join(top, "links", "documents")),
    }
    if lane.kind == "windows":
        values["windows"] = lane.spell(bases["SystemRoot"])
    if lane.wine:
        values["unix-root"] = "Z:\\"
    return values


def hostile_variable_runs(lane):
    """(name, build, overrides) for every variable and hostile value."""
    runs = []
    probe_top = os.path.join(lane.root, "probe")
    for variable in lane.variables():
        for name in hostile_values(lane, probe_top, variable):
            if not lane.wine or variable in WINE_FULL_VARIABLES or name in WINE_VALUES:
                runs.append((f"{variable}={name}", variable, name))
    return runs


def prepare_hostile(lane, machine, variable, name):
    os.makedirs(os.path.join(machine.top, "links"), exist_ok=True)
    lane.link(os.path.join(machine.top, "links", "documents"), os.path.join(lane.owner(machine.top), "Documents"))
    overrides = {variable: hostile_values(lane, machine.top, variable)[name]}
    if lane.kind == "linux" and variable == "HOME":
        # The XDG folders stay where they are, so the run still has junk to clean.
        overrides.update({k: v for k, v in lane.bases(machine.top).items() if k.startswith("XDG_")})
    return overrides


def generic_runs(lane):
    """Every generic attack on a lane: (id, builder, overrides maker, want every junk file gone)."""
    runs = []
    for variant in VARIANTS:
        runs.append((f"baseline/{variant}", dict(variant=variant), None, True))
    for variant in WINE_LINK_VARIANTS if lane.wine else VARIANTS:
        runs.append((f"row-folder-link/{variant}", dict(variant=variant, links="row"), None, False))
        runs.append((f"mid-path-link/{variant}", dict(variant=variant, links="mid"), None, False))
    runs.append(("names/plain", dict(names=True), None, True))
    for run_id, variable, name in hostile_variable_runs(lane):
        runs.append((f"hostile/{run_id}", dict(), (variable, name), False))
    return runs
