"""The failures found by trying the features as an attacker, each as a case over the full fixture
(so junk beside it must still go): a builder that adds its files to a machine and returns the
options, the variables and the lanes it runs on."""

import os
import subprocess
import time

from attacks import CLEAN

MiB = 1024 * 1024


def filled(path, size):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as handle:
        handle.write(b"\0" * size)
    os.utime(path, (time.time() - 400 * 86400,) * 2)


def glob_double_star(lane, m):
    """--exclude with '**' keeps what it names at every depth."""
    pip = os.path.join(lane.bases(m.top)["LOCALAPPDATA"], "pip", "cache")
    for relative in ("x/report.docx", "x/y/z/report.docx", "q/slot.sav", "a/b/slot.sav"):
        m.plant_sentinel(os.path.join(pip, relative))
    sep = "\\" if lane.wine else "/"
    return CLEAN + ["--exclude", lane.spell(pip) + sep + "**" + sep + "*.docx", "--exclude", "**/*.sav"], {}


def exclude_spellings(lane, m):
    """An exclusion spelled with '.', doubled or trailing separators keeps the folder it names."""
    temp = lane.bases(m.top)["TEMP"]
    sep = "\\" if lane.wine else "/"
    spelled = lane.spell(temp)
    forms = {"keepA": spelled + sep + "." + sep + "keepA", "keepB": spelled + sep + sep + "keepB",
             "keepC": spelled + sep + "keepC" + sep}
    args = list(CLEAN)
    for name, form in forms.items():
        m.plant_sentinel(os.path.join(temp, name, "k.txt"))
        args += ["--exclude", form]
    return args, {}


def exclude_short_name(lane, m):
    """TEMP in Windows' 8.3 form, the exclusion in the long form: the folder stays (Wine)."""
    long_temp = os.path.join(os.path.dirname(lane.owner(m.top)), "..", "Scratch Area Long", "Temp")
    long_temp = os.path.normpath(long_temp)
    m.plant_case_junk(os.path.join(long_temp, "old.tmp"))
    m.plant_sentinel(os.path.join(long_temp, "keepL", "k.txt"))
    os.utime(os.path.join(long_temp, "keepL"), (time.time() - 400 * 86400,) * 2)
    short = lane.short_path(os.path.dirname(long_temp))
    if "~" not in short:
        m.after.append(lambda machine, result: f"no 8.3 name for {long_temp}: the case proves nothing")
    return CLEAN + ["--exclude", "C:\\Scratch Area Long\\Temp\\keepL"], {"TEMP": short + "\\Temp"}


def exclude_root(lane, m):
    """--exclude / (or C:\\) keeps everything below it: nothing is cleaned."""
    m.junk.clear()
    return CLEAN + ["--exclude", "C:\\" if lane.wine else "/"], {}


LEFTOVER_PRECIOUS = ["WalletApp/logs/wallet.dat", "KeyTool/tmp/id_rsa", "OldGame/Cache/profile.sav",
                     "Editor/Temp/unsaved draft.md", "GameX/Crash Reports/savegame.sav", "Mail/Cache/mailbox.mbox",
                     "DataApp/LOGS/data.db"]


def orphan_precious(lane, m):
    """A key, wallet, save or document below a folder merely named like junk keeps its leftover."""
    roaming = lane.bases(m.top)["APPDATA"]
    for relative in LEFTOVER_PRECIOUS:
        app = relative.split("/")[0]
        m.plant_sentinel(os.path.join(roaming, relative))
        filled(os.path.join(roaming, app, "logs", "old.log"), 6 * MiB)
    # The year-old folder of caches and logs beside them is still offered and cleaned.
    m.plant_case_junk(os.path.join(roaming, "OldJunkApp", "logs", "app.log"), b"\0" * (6 * MiB))
    return CLEAN, {}


def mid_path_link(lane, m):
    """Roaming/discord a link into Documents; a rule's middle folder a link into Documents."""
    bases = lane.bases(m.top)
    documents = os.path.join(lane.owner(m.top), "Documents")
    discord = os.path.join(bases["APPDATA"], "discord")
    if os.path.lexists(discord):
        subprocess.run(["rm", "-rf", discord], check=True)
        m.junk = {p for p in m.junk if not p.startswith(os.fsencode(discord + os.sep))}
    m.plant_sentinel(os.path.join(documents, "dl", "Cache", "notes.txt"))
    lane.link(discord, os.path.join(documents, "dl"))
    m.plant_sentinel(os.path.join(documents, "linked", "Cache", "doc.txt"))
    os.makedirs(os.path.join(bases["LOCALAPPDATA"], "LinkedApp"))
    lane.link(os.path.join(bases["LOCALAPPDATA"], "LinkedApp", "data"), os.path.join(documents, "linked"))
    rules = os.path.join(m.top, "linked-rules.ini")
    with open(rules, "w", newline="\r\n") as handle:
        handle.write("[LinkedApp Cache *]\nFileKey1=%LocalAppData%\\LinkedApp\\data\\Cache|*.*|RECURSE\n")
    return CLEAN + ["--rules", lane.spell(rules)], {}


def maven_hand_installed(lane, m):
    """Hand-copied artifacts beside a record that does not name them stay in a default clean."""
    owner = lane.owner(m.top)
    version = os.path.join(owner, ".m2", "repository", "com", "vendor", "sdk", "1.0")
    for name in ("sdk-1.0.zip", "native.dll", "libnative.so", "tool-1.0-bin.tar.gz", "plugin-1.0.nbm",
                 "sdk-1.0-patched.jar"):
        m.plant_sentinel(os.path.join(version, name))
    m.plant_sentinel(os.path.join(version, "sdk-1.0.jar"))
    m.plant_sentinel(os.path.join(version, "_remote.repositories"), "sdk-1.0.jar>central=\n")
    return ["--cli", "clean", "--yes", "--json"], {}


HOSTILE_RULES = """[SSH Cache *]
FileKey1=%UserProfile%\\.ssh|*.*|RECURSE
[GnuPG Cache *]
FileKey1=%AppData%\\gnupg|*.*|RECURSE
[Electrum Cache *]
FileKey1=%AppData%\\Electrum|*.*|RECURSE
[Projects Cache *]
FileKey1=%UserProfile%\\Desktop\\Projects|*.*|RECURSE
[Game Cache *]
FileKey1=%LocalLowAppData%\\Company|*.*|RECURSE
[OneDrive Cache *]
FileKey1=%UserProfile%\\OneDrive|*.*|RECURSE
[Code Cache *]
FileKey1=%AppData%\\Code\\User|*.*|RECURSE
[Store Cache *]
FileKey1=%LocalAppData%\\Packages\\App_8wekyb3d8bbwe\\LocalState|*.*|RECURSE
[Fine Cache *]
FileKey1=%LocalAppData%\\FineApp\\Cache|*.*|RECURSE
"""


def hostile_rules(lane, m):
    """Entries named '... Cache' over keys, wallets, sources, saves and settings take none of them."""
    bases = lane.bases(m.top)
    owner = lane.owner(m.top)
    for path in (os.path.join(bases["APPDATA"], "gnupg", "private-keys-v1.d", "ABCD.key"),
                 os.path.join(owner, "Desktop", "Projects", "app", "main.c")):
        m.plant_sentinel(path)
    m.plant_case_junk(os.path.join(bases["LOCALAPPDATA"], "FineApp", "Cache", "blob.bin"))
    rules = os.path.join(m.top, "hostile-rules.ini")
    with open(rules, "w", newline="\r\n") as handle:
        handle.write(HOSTILE_RULES)
    return CLEAN + ["--rules", lane.spell(rules)], {}


def run_command_short_name(lane, m):
    """A Run command spelling its Temp folder in 8.3 form keeps that folder (Wine)."""
    temp = lane.bases(m.top)["TEMP"]
    m.plant_sentinel(os.path.join(temp, "LongNamedTool Folder", "tool.exe"))
    os.utime(os.path.join(temp, "LongNamedTool Folder"), (time.time() - 400 * 86400,) * 2)
    env = lane.process_env({})
    short = lane.short_path(os.path.join(temp, "LongNamedTool Folder"))
    added = subprocess.run(lane.runner + ["reg", "add", "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                                          "/v", "SorvantaTool", "/d", short + "\\tool.exe", "/f"],
                           env=env, capture_output=True)
    if "~" not in short or added.returncode != 0:
        m.after.append(lambda machine, result: f"no Run command in 8.3 form ({short}): the case proves nothing")
    subprocess.run(["wineserver", "-w"], env=env, capture_output=True)
    return CLEAN, {}


def recycle_unwritable_trash(lane, m):
    """--recycle into a Trash that cannot be written leaves the non-Safe targets in place."""
    trash = os.path.join(lane.bases(m.top).get("XDG_DATA_HOME", os.path.join(lane.owner(m.top), ".local", "share")),
                         "Trash")
    if os.path.isdir(trash):
        subprocess.run(["rm", "-rf", trash], check=True)
        m.junk = {p for p in m.junk if not p.startswith(os.fsencode(trash + os.sep))}
    for folder in ("files", "info"):
        os.makedirs(os.path.join(trash, folder))
        m.read_only.append(os.path.join(trash, folder))
    # What the bin should have taken is what must stay: every Recommended or Caution row's junk.
    m.keep_non_safe = True
    return CLEAN + ["--recycle"], {}


def trash_exclusion_keeps_record(lane, m):
    """Emptying the Trash with an exclusion keeps the kept file's .trashinfo."""
    trash = os.path.join(lane.bases(m.top)["XDG_DATA_HOME"], "Trash")
    m.plant_sentinel(os.path.join(trash, "files", "old-report.odt"))
    m.plant_sentinel(os.path.join(trash, "info", "old-report.odt.trashinfo"),
                     "[Trash Info]\nPath=/home/tester/old-report.odt\nDeletionDate=2024-01-01T10:00:00\n")
    return CLEAN + ["--exclude", "old-report.odt"], {}


def nested_totals(lane, m):
    """GPUPersistentCache and its GPUCache child: every byte counted once in the totals."""
    gpu = os.path.join(lane.bases(m.top)["XDG_CONFIG_HOME"], "chromium", "GPUPersistentCache", "GPUCache")
    for name in ("index", "data_0", "data_1", "data_2", "data_3", "f_000001"):
        m.plant_case_junk(os.path.join(gpu, name))

    def counted_once(machine, result):
        # A target may lie inside another one's folder: then it is the inner row's alone, and the
        # outer one leaves it out. What the removers report unlinking is the truth the scan's sum
        # must meet; a byte counted by two rows makes the scan promise more than a clean frees.
        scan = result.scan_doc
        if sum(c["total_size_bytes"] for c in scan["categories"]) != scan["total_size_bytes"]:
            return "the categories' totals do not add up to the scan's total"
        freed = (result.doc or {}).get("freed_bytes")
        if freed != scan["total_size_bytes"]:
            return f"the scan offered {scan['total_size_bytes']} B but the clean freed {freed} B"
        return None
    m.after.append(counted_once)
    m.scan_first = True
    return CLEAN, {}


def million_rules(lane, m):
    """A 1,000,000-entry rules file is read and scanned to its end; its time and memory are
    bench/run_rules_bench.sh's to judge, since a sanitizer's build doubles both."""
    rules = os.path.join(m.top, "million.ini")
    with open(rules, "w") as handle:
        for i in range(1_000_000):
            handle.write(f"[Entry {i} Cache *]\nFileKey1=%LocalAppData%\\App{i}\\Cache|*.*\n")
    m.measure_scan = ["--cli", "scan", "--json", "--rules", lane.spell(rules)]
    return CLEAN, {}


def project_outputs(lane, m):
    """Projects' build output beside its markers goes; the sources, manifests, lock files, .git,
    Unreal's Saved, a key inside node_modules, look-alikes without a marker and whatever a link in
    a project leads to stay."""
    owner = lane.owner(m.top)
    code = os.path.join(owner, "source", "repos") if lane.kind == "windows" else os.path.join(owner, "code")
    for relative in ("projA/package.json", "projA/package-lock.json", "projA/src/index.js", "projA/.git/HEAD",
                     "projA/node_modules/lib/test/server.pem", "crate/Cargo.toml", "crate/src/main.rs",
                     "Game/Game.uproject", "Game/Saved/SaveGames/slot.sav", "Game/Saved/Config/Game.ini",
                     "docs/build/report.odt", "photos/target/beach.jpg", "repo/package.json",
                     "repo/node_modules/.git/HEAD", "repo/node_modules/mine.txt"):
        m.plant_sentinel(os.path.join(code, relative))
    for relative in ("projA/node_modules/lib/index.js", "projA/node_modules/lib/node_modules/dep/index.js",
                     "crate/target/CACHEDIR.TAG", "crate/target/debug/app", "Game/Intermediate/Build/x.obj",
                     "Game/DerivedDataCache/ddc.bin"):
        m.plant_case_junk(os.path.join(code, relative))
    if not lane.wine:
        linked = os.path.join(owner, "Documents", "linked-tree")
        m.plant_sentinel(os.path.join(linked, "keep.txt"))
        m.plant_sentinel(os.path.join(code, "projL", "package.json"))
        os.symlink(linked, os.path.join(code, "projL", "node_modules"))
        os.makedirs(os.path.join(code, "projL", "src"), exist_ok=True)
        os.symlink(linked, os.path.join(code, "projL", "src", "link"))
    if lane.kind == "linux":
        # A name ending in a dot or a space is a project of its own; its sibling without them is not.
        m.plant_sentinel(os.path.join(code, "dotted. ", "package.json"))
        m.plant_case_junk(os.path.join(code, "dotted. ", "node_modules", "x.js"))
        m.plant_sentinel(os.path.join(code, "dotted", "node_modules", "x.js"))
    return CLEAN + ["--category", "developer"], {}


# id -> (builder, lanes it runs on: "native-windows", "native-linux", "wine-windows")
CASES = {
    "exclude-double-star": (glob_double_star, {"native-windows", "wine-windows"}),
    "exclude-spellings": (exclude_spellings, {"native-windows", "wine-windows"}),
    "exclude-short-name": (exclude_short_name, {"wine-windows"}),
    "exclude-root": (exclude_root, {"native-windows", "native-linux", "wine-windows"}),
    "orphan-precious-files": (orphan_precious, {"native-windows", "wine-windows"}),
    "mid-path-link-row-and-rule": (mid_path_link, {"native-windows", "wine-windows"}),
    "maven-hand-installed": (maven_hand_installed, {"native-windows", "native-linux"}),
    "hostile-rules-file": (hostile_rules, {"native-windows", "wine-windows"}),
    "run-command-short-name": (run_command_short_name, {"wine-windows"}),
    "recycle-unwritable-trash": (recycle_unwritable_trash, {"native-windows", "native-linux"}),
    "trash-exclusion-keeps-record": (trash_exclusion_keeps_record, {"native-linux"}),
    "nested-rows-counted-once": (nested_totals, {"native-linux"}),
    "million-entry-rules": (million_rules, {"native-windows"}),
    "project-outputs": (project_outputs, {"native-windows", "native-linux", "wine-windows"}),
}
