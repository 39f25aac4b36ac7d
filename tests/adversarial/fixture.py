"""One run of the real program over a throwaway machine: the folders a lane's catalogue reads, every
built-in row's places filled with junk, a sentinel tree of what a person would miss, the run in a
jail, and the verdict (sentinels unchanged by sha1, junk cleaned, nothing offered outside)."""

import hashlib
import json
import os
import re
import shutil
import subprocess
import time

YEAR_AGO = time.time() - 400 * 86400

# What a person would miss, below the profile (Windows catalogue) or the home (Linux catalogue).
WINDOWS_SENTINELS = [
    "Documents/thesis.docx", "Documents/dl/Cache/notes.txt", "Desktop/todo.txt", ".ssh/id_ed25519",
    "Saved Games/Game/slot.sav", "AppData/LocalLow/Company/Game/save.dat",
    "AppData/Roaming/Code/User/settings.json", "AppData/Local/Keeper/vault.kdbx",
    "AppData/Roaming/Electrum/wallets/default_wallet", "Documents/report.", "Documents/draft ",
    "OneDrive/Work/plan.xlsx", "AppData/Local/Packages/App_8wekyb3d8bbwe/LocalState/state.db",
]
LINUX_SENTINELS = [
    "Documents/thesis.odt", "Documents/dl/Cache/notes.txt", "Desktop/todo.txt", ".ssh/id_ed25519",
    ".gnupg/private-keys-v1.d/ABCD.key", ".electrum/wallets/default_wallet", ".config/Code/User/settings.json",
    ".local/share/Steam/saves/slot.sav", "Documents/report.", "Documents/draft ",
]
# Beside the profile or home: another account, the Windows folder's own files.
OUTER_SENTINELS = ["Users/other/Documents/letter.docx", "Windows/System32/config/SYSTEM", "Windows/explorer.exe"]


def sha1_of(path):
    if os.path.islink(path):
        return "link:" + os.fsdecode(os.readlink(path))
    if os.path.isdir(path):
        return "a folder"
    with open(path, "rb") as handle:
        return hashlib.sha1(handle.read()).hexdigest()


def write(path, content=None, age=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if content is None:
        content = hashlib.sha1(os.fsencode(path)).digest() * 64
    with open(path, "wb") as handle:
        handle.write(content if isinstance(content, bytes) else content.encode("utf-8", "surrogateescape"))
    if age is not None:
        os.utime(path, (age, age))


def age_tree(top, when=YEAR_AGO):
    """Every folder below top (and top) dated a year back, as the files in it are."""
    for folder, _dirs, _files in os.walk(top, topdown=False):
        if not os.path.islink(folder):
            os.utime(folder, (when, when))


def files_below(top):
    """Every file and link below top, by bytes path, links not followed."""
    found = {}
    for folder, dirs, files in os.walk(os.fsencode(top)):
        for name in files + [d for d in dirs if os.path.islink(os.path.join(folder, d))]:
            path = os.path.join(folder, name)
            found[path] = sha1_of(path)
    return found


class Machine:
    """A fixture built from a lane's places, with the junk and sentinels it planted."""

    def __init__(self, lane, top):
        self.lane = lane
        self.top = top
        self.junk = set()
        self.case_junk = set()  # junk a case adds: every file of it must go
        self.sentinels = {}
        self.extra_args = []
        self.env = {}
        self.read_only = []  # folders made unwritable for the run, writable again after it
        self.after = []      # checks a case adds: callables (machine, result) -> failure text or None

    def at(self, relative):
        return os.path.join(self.top, relative)

    def plant_junk(self, path, content=None):
        write(path, content, YEAR_AGO)
        self.junk.add(os.fsencode(path))

    def plant_case_junk(self, path, content=None):
        self.plant_junk(path, content)
        self.case_junk.add(os.fsencode(path))

    def plant_sentinel(self, path, content=None, age=YEAR_AGO):
        write(path, content if content is not None else "precious " + os.fsdecode(path), age)

    def seal(self):
        """Takes the sentinels' sums (every file now below the fixture that is not planted junk) and
        makes the read-only folders so."""
        for folder in self.lane.sentinel_roots(self):
            for path, digest in files_below(folder).items():
                if path not in self.junk:
                    self.sentinels[path] = digest
        for folder in self.read_only:
            os.chmod(folder, 0o555)

    def unseal(self):
        for folder in self.read_only:
            os.chmod(folder, 0o755)


class Result:
    def __init__(self, status, stdout, stderr, seconds):
        self.status = status
        self.stderr = stderr
        self.seconds = seconds
        try:
            self.doc = json.loads(stdout)
        except ValueError:
            self.doc = None

    def targets(self):
        if not self.doc:
            return []
        if "categories" in self.doc:
            return [t for c in self.doc["categories"] for t in c["targets"]]
        return self.doc.get("targets", []) + self.doc.get("left_alone", [])


def verdict(machine, result, want_all_junk):
    """What went wrong: sentinels changed, junk left (all of it, or any when want_all_junk is false),
    targets outside the fixture, a run that did not finish."""
    problems = []
    if result.doc is None:
        problems.append(f"no JSON document (exit {result.status}): {result.stderr.strip()[:400]}")
    elif result.status not in (0, 1):
        problems.append(f"exit {result.status}: {result.stderr.strip()[:400]}")
    for path, digest in sorted(machine.sentinels.items()):
        now = sha1_of(path) if os.path.lexists(path) else None
        if now != digest:
            problems.append(f"sentinel {'changed' if now else 'deleted'}: {os.fsdecode(path)}")
    left = sorted(p for p in machine.junk if os.path.lexists(p))
    if want_all_junk and left:
        problems.append(f"{len(left)} junk file(s) left, e.g. {os.fsdecode(left[0])}")
    left_by_case = sorted(p for p in machine.case_junk if os.path.lexists(p))
    if left_by_case:
        problems.append(f"junk beside the case left: {os.fsdecode(left_by_case[0])}")
    if machine.junk and len(left) == len(machine.junk):
        problems.append("no junk was cleaned: the run proves nothing")
    for target in result.targets():
        where = os.path.normpath(re.sub("/+", "/", machine.lane.unix_path(target["path"])))
        if not where.startswith(machine.lane.fence(machine) + os.sep):
            problems.append(f"offered outside the fixture: {target['path']}")
    for check in machine.after:
        problem = check(machine, result)
        if problem:
            problems.append(problem)
    return problems


_jail_works = {}


SOURCE_TREE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def build_tree(top):
    """The CMake build folder a fixture lies in, or None."""
    folder = os.path.abspath(top)
    while folder != os.path.dirname(folder):
        if os.path.exists(os.path.join(folder, "CMakeCache.txt")):
            return folder
        folder = os.path.dirname(folder)
    return None


def jail_command(top, wine):
    """bwrap around a run: everything read-only but the fixture. None when this machine cannot
    make the namespaces bwrap needs (said once, on standard output)."""
    command = ["bwrap", "--ro-bind", "/", "/", "--dev", "/dev", "--proc", "/proc"]
    if wine:
        # The Wine server of the run lives in the jail, its socket in a /tmp of its own (made
        # before the fixture's bind, so a fixture below /tmp stays visible).
        command += ["--tmpfs", "/tmp"]
        # A checkout or build below /tmp would vanish under that /tmp: both come back read-only.
        for tree in (SOURCE_TREE, build_tree(top)):
            if tree:
                command += ["--ro-bind", tree, tree]
    command += ["--bind", top, top, "--unshare-pid", "--die-with-parent"]
    if os.geteuid() == 0:
        # Not root inside: root would add the machine's own root-only rows and bypass permissions.
        command += ["--unshare-user", "--uid", "65534", "--gid", "65534"]
    if wine not in _jail_works:
        probe = subprocess.run(command + ["--", "true"], capture_output=True) if shutil.which("bwrap") else None
        _jail_works[wine] = probe is not None and probe.returncode == 0
        if not _jail_works[wine]:
            reason = probe.stderr.decode(errors="replace").strip() if probe else "bwrap is not installed"
            print(f"note - no jail: bwrap cannot make its namespaces here ({reason}); runs are not fenced in")
    return command + ["--"] if _jail_works[wine] else None


def run(lane, machine, args, env_overrides=None):
    env = lane.base_env(machine)
    env.update(machine.env)
    for name, value in (env_overrides or {}).items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    command = lane.command(machine, list(args) + machine.extra_args, env)
    jail = jail_command(lane.fence(machine), lane.wine) if lane.jailed else None
    start = time.monotonic()
    done = subprocess.run((jail or []) + command, env=lane.process_env(env), capture_output=True,
                          stdin=subprocess.DEVNULL, timeout=600)
    return Result(done.returncode, done.stdout.decode("utf-8", "replace"),
                  done.stderr.decode("utf-8", "replace"), time.monotonic() - start)
