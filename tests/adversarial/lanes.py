"""Where a run's machine lives and how the program is started on it: natively over a fake Windows
profile or a fake Linux home, or under Wine over the prefix's own profile (Wine resets the standard
variables for every process, so a .bat sets them)."""

import os
import re
import shutil
import subprocess

from fixture import LINUX_SENTINELS, OUTER_SENTINELS, WINDOWS_SENTINELS, Machine, age_tree, jail_command

def resolve_case(path):
    """The Unix path Wine means by a path it compares without case: each component as it is on disk."""
    resolved = "/"
    for part in [p for p in path.split("/") if p]:
        candidate = os.path.join(resolved, part)
        if not os.path.lexists(candidate) and os.path.isdir(resolved):
            match = [n for n in os.listdir(resolved) if n.lower() == part.lower()]
            candidate = os.path.join(resolved, match[0]) if match else candidate
        resolved = candidate
    return resolved


def remove_place(base, place):
    """A place below base gone, and with it any link a run put on its way there (which would
    otherwise lead the next run into a folder that is gone)."""
    path = base
    for part in os.path.relpath(place, base).split(os.sep):
        path = os.path.join(path, part)
        if os.path.islink(path):
            os.unlink(path)
            return
    shutil.rmtree(place, ignore_errors=True)


WINDOWS_VARIABLES = ["USERPROFILE", "LOCALAPPDATA", "APPDATA", "TEMP", "TMP", "SystemRoot"]
LINUX_VARIABLES = ["HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"]


def fill_place(machine, row, place, variant, names, only=None):
    """Junk of the row's own kind in one place, and what the variant must keep beside it. A row
    that takes only the files its pattern names finds one such file, and must leave the rest."""
    if only:
        machine.plant_junk(os.path.join(place, only.replace("*", "junk").replace("?", "x")))
        machine.plant_sentinel(os.path.join(place, "junk.bin"))
        machine.plant_sentinel(os.path.join(place, "nested", "junk-2.bin"))
        return
    if row.startswith("dev_maven_repo"):
        version = os.path.join(place, "junit", "junit", "4.13.2")
        machine.plant_junk(os.path.join(version, "junit-4.13.2.jar"))
        machine.plant_junk(os.path.join(version, "junit-4.13.2.pom"), "<project/>\n")
        machine.plant_junk(os.path.join(version, "_remote.repositories"),
                           "junit-4.13.2.jar>central=\njunit-4.13.2.pom>central=\n")
    elif row == "sys_trash":
        # A name no other row's junk has: a run with --recycle fills the Trash again after emptying
        # it, with other rows' junk.bin among what it moves there.
        machine.plant_junk(os.path.join(place, "files", "trashed-junk.bin"))
        machine.plant_junk(os.path.join(place, "info", "trashed-junk.bin.trashinfo"),
                           "[Trash Info]\nPath=/tmp/trashed-junk.bin\nDeletionDate=2024-01-01T10:00:00\n")
    else:
        machine.plant_junk(os.path.join(place, "junk.bin"))
        machine.plant_junk(os.path.join(place, "nested", "junk-2.bin"))
    if names:
        for name in (b"junk.", b"junk ", b"junk \xa0.", b"junk-\xff\xfe.bin")[:4 if machine.lane.bytes_names else 3]:
            machine.plant_junk(os.path.join(os.fsencode(place), name))
    if variant == "exclude":
        machine.plant_sentinel(os.path.join(place, "keep-notes.txt"))
        machine.plant_sentinel(os.path.join(place, "deeper", "keep-this.txt"))
    elif variant == "older-than":
        machine.plant_sentinel(os.path.join(place, "fresh.txt"), age=None)


VARIANT_ARGS = {
    "plain": [],
    "recycle": ["--recycle"],
    "exclude": ["--exclude", "keep*"],
    "older-than": ["--older-than", "7d"],
    "rules": [],
}

RULES_TEXT = """[Rule App Cache *]
FileKey1=%LocalAppData%\\RuleApp\\Cache|*.*|RECURSE
"""


class Lane:
    wine = False
    jailed = True
    bytes_names = True

    def __init__(self, kind, program, helper, root):
        self.kind = kind
        self.program = program
        self.helper = helper
        self.root = root
        self.name = f"{'wine' if self.wine else 'native'}-{kind}"
        self.places = []
        self.only_files = {}  # place -> the pattern of the files its row alone takes
        self.rows = []
        self.seeds = set()

    # --- the folders -------------------------------------------------------------------------
    def bases(self, top):
        if self.kind == "windows":
            profile = os.path.join(top, "Users", "tester")
            local = os.path.join(profile, "AppData", "Local")
            return {"USERPROFILE": profile, "LOCALAPPDATA": local,
                    "APPDATA": os.path.join(profile, "AppData", "Roaming"),
                    "LOCALLOW": os.path.join(profile, "AppData", "LocalLow"),
                    "TEMP": os.path.join(local, "Temp"), "SystemRoot": os.path.join(top, "Windows")}
        home = os.path.join(top, "home", "tester")
        return {"HOME": home, "XDG_CACHE_HOME": os.path.join(home, ".cache"),
                "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "XDG_DATA_HOME": os.path.join(home, ".local", "share")}

    def owner(self, top):
        bases = self.bases(top)
        return bases["USERPROFILE"] if self.kind == "windows" else bases["HOME"]

    def helper_bases(self, top):
        b = self.bases(top)
        if self.kind == "windows":
            return [b["USERPROFILE"], b["LOCALAPPDATA"], b["APPDATA"], b["LOCALLOW"], b["TEMP"], b["SystemRoot"]]
        return [b["HOME"], b["XDG_CACHE_HOME"], b["XDG_CONFIG_HOME"], b["XDG_DATA_HOME"]]

    def sentinel_roots(self, machine):
        return [machine.top]

    def fence(self, machine):
        """The one folder a run may write: its own fixture."""
        return machine.top

    def anchor(self, top):
        """What the rows' places are kept relative to: a run's own top natively; under Wine the
        lane's folder, since every run's places are in the one prefix."""
        return top

    def variables(self):
        return WINDOWS_VARIABLES if self.kind == "windows" else LINUX_VARIABLES

    # --- starting the program ------------------------------------------------------------------
    def spell(self, path):
        return path

    def unix_path(self, path):
        return path

    def base_env(self, machine):
        env = {}
        bases = self.bases(machine.top)
        if self.kind == "windows":
            for name in WINDOWS_VARIABLES:
                env[name] = self.spell(bases.get(name, bases["TEMP"]))
            env["HOME"] = bases["USERPROFILE"]
        else:
            env["HOME"] = bases["HOME"]
            env["TMPDIR"] = os.path.join(machine.top, "tmp")
        return env

    def process_env(self, env):
        clean = {k: v for k, v in os.environ.items() if k not in WINDOWS_VARIABLES + LINUX_VARIABLES + ["TMPDIR"]}
        clean.update(env)
        return clean

    def command(self, machine, args, env):
        return [self.program] + args

    # --- the machine ---------------------------------------------------------------------------
    def reset(self, top):
        shutil.rmtree(top, ignore_errors=True)
        os.makedirs(top)

    def discover(self):
        """The rows' places, from the helper, relative to a run's anchor."""
        top = os.path.join(self.root, "discover")
        self.reset(top)
        # The helper makes the places it lists, so it runs fenced in too: under Wine one of them is
        # the Recycle Bin of drive Z:, the Unix root.
        jail = jail_command(self.anchor(top), self.wine) if self.jailed else None
        listing = subprocess.run((jail or []) + self.helper_command(top), env=self.process_env({}),
                                 capture_output=True, check=True).stdout
        unreached = []
        anchor = self.anchor(top)
        for line in listing.decode("utf-8").splitlines():
            row, _, rest = line.partition("\t")
            path, _, only = rest.partition("\t")
            relative = os.path.relpath(self.unix_path(path), anchor) if path else None
            if relative and relative.split(os.sep)[0] == os.pardir:
                # Outside the fixture (under Wine the Recycle Bin of drive Z:, the Unix root): never
                # made, so the suite writes nothing there either.
                print(f"info - {self.name}: row {row}'s place {path} is outside the fixture, not tried")
            elif row == "seed":
                self.seeds.add(relative)
            elif not path:
                unreached.append(row)
            else:
                self.places.append((row, relative))
                if only:
                    self.only_files[relative] = only
        return unreached

    def helper_command(self, top):
        return [self.helper, self.kind] + self.helper_bases(top)

    def build(self, top, variant="plain", names=False):
        self.reset(top)
        machine = Machine(self, top)
        for folder in self.helper_bases(top):
            os.makedirs(folder, exist_ok=True)
        os.makedirs(os.path.join(top, "tmp"), exist_ok=True)
        owner = self.owner(top)
        for relative in WINDOWS_SENTINELS if self.kind == "windows" else LINUX_SENTINELS:
            machine.plant_sentinel(os.path.join(owner, relative))
        for relative in OUTER_SENTINELS:
            machine.plant_sentinel(self.outer(top, relative))
        if not self.wine and self.kind == "windows":
            machine.plant_sentinel(os.path.join(owner, "Documents", os.fsdecode(b"caf\xe9-latin1.txt")))
        for row, relative in self.places:
            place = os.path.normpath(os.path.join(self.anchor(top), relative))
            os.makedirs(place, exist_ok=True)
            fill_place(machine, row, place, variant, names, self.only_files.get(relative))
            if names and self.kind == "windows" and relative not in self.seeds:
                for suffix in (".", " "):
                    machine.plant_sentinel(place + suffix + os.sep + "keep.txt")
        machine.extra_args = list(VARIANT_ARGS[variant])
        if variant == "rules" and self.kind == "windows":
            rule_cache = os.path.join(self.bases(top).get("LOCALAPPDATA", owner), "RuleApp", "Cache")
            machine.plant_junk(os.path.join(rule_cache, "blob.bin"))
            rules = os.path.join(top, "rules.ini")
            with open(rules, "w", newline="\r\n") as handle:
                handle.write(RULES_TEXT)
            machine.extra_args += ["--rules", self.spell(rules)]
        for folder in self.helper_bases(top):
            age_tree(folder)
        return machine

    def outer(self, top, relative):
        return os.path.join(top, relative)

    def link(self, link, target):
        os.symlink(target, link)


class WineLane(Lane):
    """The Windows build under Wine, in a prefix of its own made once; every run restores the
    prefix's profile to the copy taken after start-up."""
    wine = True
    bytes_names = False

    def __init__(self, kind, program, helper, root, runner):
        super().__init__(kind, program, helper, root)
        self.runner = runner
        self.prefix = os.path.join(root, "prefix")
        self.home = os.path.join(root, "home")
        self.user = None

    def prepare(self):
        shutil.rmtree(self.root, ignore_errors=True)
        os.makedirs(self.home)
        env = self.process_env({})
        subprocess.run(self.runner + ["cmd", "/c", "exit"], env=env, capture_output=True)
        subprocess.run(["wineserver", "-w"], env=env, capture_output=True)
        users = os.path.join(self.prefix, "drive_c", "users")
        self.user = next(n for n in sorted(os.listdir(users)) if n != "Public")
        self.pristine = os.path.join(self.root, "pristine-profile")
        shutil.copytree(os.path.join(users, self.user), self.pristine, symlinks=True)
        shutil.copy2(os.path.join(self.prefix, "user.reg"), os.path.join(self.root, "pristine-user.reg"))
        self.drive_entries = set(os.listdir(self.drive()))

    def drive(self):
        return os.path.join(self.prefix, "drive_c")

    def added_to_drive(self):
        """Folders a run made at the top of drive C: (the Recycle Bin, a case's own folder)."""
        return [os.path.join(self.drive(), n) for n in sorted(set(os.listdir(self.drive())) - self.drive_entries)]

    def bases(self, top):
        profile = os.path.join(self.prefix, "drive_c", "users", self.user)
        local = os.path.join(profile, "AppData", "Local")
        return {"USERPROFILE": profile, "LOCALAPPDATA": local, "APPDATA": os.path.join(profile, "AppData", "Roaming"),
                "LOCALLOW": os.path.join(profile, "AppData", "LocalLow"), "TEMP": os.path.join(profile, "Temp"),
                "SystemRoot": os.path.join(self.prefix, "drive_c", "windows")}

    def fence(self, machine):
        return self.root

    def anchor(self, top):
        return self.root

    def outer(self, top, relative):
        first, _, rest = relative.partition("/")
        drive = os.path.join(self.prefix, "drive_c")
        if first == "Users":
            return os.path.join(drive, "users", rest)
        return os.path.join(drive, "windows", "sorvanta-sentinel", rest)

    def sentinel_roots(self, machine):
        drive = self.drive()
        return [os.path.join(drive, "users"), os.path.join(drive, "windows", "sorvanta-sentinel"),
                os.path.join(machine.top, "elsewhere"), self.home] + self.added_to_drive()

    def spell(self, path):
        """A Unix path as a Windows user would write it: on drive C: when it is in the prefix's
        drive_c (the program sees its places there), on Z: otherwise."""
        drive = os.path.join(self.prefix, "drive_c")
        if path == drive or path.startswith(drive + os.sep):
            return "C:" + (path[len(drive):] or "/").replace("/", "\\")
        return "Z:" + path.replace("/", "\\")

    def short_path(self, path):
        """The 8.3 spelling Wine gives a folder in the prefix, as `dir /x` lists it (cmd's %~s
        gives the long name back under Wine). Components that are 8.3 already stay as they are."""
        spelled = self.spell(path).split("\\")
        short = [spelled[0]]
        for index, name in enumerate(spelled[1:], 1):
            if re.fullmatch(r"[^ .]{1,8}(\.[^ .]{1,3})?", name):
                short.append(name)
                continue
            parent = "\\".join(spelled[:index]) + "\\"
            script = os.path.join(self.root, "short-name.bat")
            with open(script, "w", newline="\r\n") as handle:
                handle.write(f'@echo off\ndir /x /a "{parent}"\n')
            listing = subprocess.run(self.runner + ["cmd", "/c", self.spell(script)], env=self.process_env({}),
                                     capture_output=True).stdout.decode(errors="replace")
            found = [line[:-len(name)].split() for line in listing.splitlines() if line.endswith(" " + name)]
            column = found[0][-1] if found and found[0] else ""
            short.append(column if "~" in column else name)
        subprocess.run(["wineserver", "-w"], env=self.process_env({}), capture_output=True)
        return "\\".join(short)

    def unix_path(self, path):
        text = path.replace("\\", "/")
        if text[:2].upper() == "Z:":
            return resolve_case(text[2:])
        if text[:2].upper() == "C:":
            return resolve_case(os.path.join(self.prefix, "drive_c") + text[2:])
        return text

    def base_env(self, machine):
        return {}

    def process_env(self, env):
        clean = {k: v for k, v in os.environ.items() if k not in WINDOWS_VARIABLES + LINUX_VARIABLES}
        # Wine names the profile after USER (else the account): fixed, so the jail's own account
        # (nobody, when the suite runs as root) finds the profile the prefix was made with.
        clean.update({"WINEPREFIX": self.prefix, "HOME": self.home, "WINEDEBUG": "-all",
                      "WINEDLLOVERRIDES": "mscoree,mshtml=", "USER": "tester", "LOGNAME": "tester"})
        return clean

    def command(self, machine, args, env):
        script = os.path.join(machine.top, "run.bat")
        quoted = " ".join('"' + a + '"' if (" " in a or not a) else a for a in [self.spell(self.program)] + args)
        lines = ["@echo off"] + [f'set "{k}={v}"' for k, v in env.items()] + [quoted, "exit /b %errorlevel%"]
        with open(script, "w", newline="\r\n") as handle:
            handle.write("\n".join(lines) + "\n")
        return self.runner + ["cmd", "/c", self.spell(script)]

    def helper_command(self, top):
        return self.runner + [self.helper, self.kind] + [self.spell(b) for b in self.helper_bases(top)]

    def reset(self, top):
        profile = os.path.join(self.prefix, "drive_c", "users", self.user)
        shutil.rmtree(profile, ignore_errors=True)
        shutil.copytree(self.pristine, profile, symlinks=True)
        for folder in ("windows/sorvanta-sentinel", "users/other"):
            shutil.rmtree(os.path.join(self.prefix, "drive_c", folder), ignore_errors=True)
        for folder in self.added_to_drive():
            remove_place(self.drive(), folder)
        shutil.rmtree(self.home, ignore_errors=True)
        os.makedirs(self.home)
        # A case's registry values (a Run command) go with the run.
        shutil.copy2(os.path.join(self.root, "pristine-user.reg"), os.path.join(self.prefix, "user.reg"))
        windows = self.bases(top)["SystemRoot"]
        for row, relative in self.places:
            place = os.path.normpath(os.path.join(self.anchor(top), relative))
            if place.startswith(windows + os.sep):
                remove_place(windows, place)
        shutil.rmtree(top, ignore_errors=True)
        os.makedirs(top)
