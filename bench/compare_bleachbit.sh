#!/usr/bin/env bash
# Sets our Linux catalogue beside BleachBit's non-privacy cleaners on one home: BleachBit's preview
# of every cleaner option that is a cache, temporary files, logs or crash reports (never history,
# cookies, sessions, passwords, recent documents, nor the Trash), and `--cli scan --json`, both run
# with HOME pointing at the given home and no XDG or Windows variable set. Every file either would
# delete below the home is listed by its own size (no link followed); the script prints both totals
# and, folder by folder, the bytes one takes that the other does not. Nothing is deleted. With a
# precious.sha1 beside the home (fill_linux_home.sh writes one) it says which precious files either
# would take.
# Not run in CI: BleachBit is not needed by the tests.
# Usage: bench/compare_bleachbit.sh <sorvanta program> <home> [folder depth=4]
set -euo pipefail
program=$(realpath "${1:?usage: $0 <sorvanta program> <home> [depth]}")
home=$(cd "${2:?usage: $0 <sorvanta program> <home> [depth]}" && pwd)
depth=${3:-4}
command -v bleachbit >/dev/null || { echo "bleachbit is not installed (apt-get install bleachbit)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

unset USERPROFILE LOCALAPPDATA APPDATA TEMP SystemRoot XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR
export HOME="$home"
# The option ids of the kinds above; system.tmp and the root-only cleaners look outside the home,
# deepscan over the whole home by name alone.
ids=$(bleachbit --list 2>/dev/null | grep -E '\.(cache|Cache|tmp|temp|temporary_files|logs?|Logs|debug_logs|crash_reports)$' |
  grep -Ev '^(system\.tmp|apt\.|dnf\.|yum\.|deepscan\.|journald\.)' | tr '\n' ' ')
# shellcheck disable=SC2086
bleachbit --preview $ids >"$out/bleachbit.txt" 2>"$out/bleachbit.err" || true
"$program" --cli scan --json >"$out/scan.json" 2>"$out/scan.err" </dev/null

python3 - "$home" "$depth" "$out/bleachbit.txt" "$out/scan.json" "$home/../precious.sha1" "$ids" <<'EOF'
import json, os, sys
from collections import defaultdict

home, depth, bb_text, scan_path, precious_path, ids = sys.argv[1], int(sys.argv[2]), *sys.argv[3:]

def files_below(path):
    """Every regular file at or below path, never through a link, with its own size."""
    if os.path.islink(path) or not os.path.exists(path):
        return {}
    if os.path.isfile(path):
        return {path: os.lstat(path).st_size}
    found = {}
    for top, folders, names in os.walk(path):
        for name in names:
            full = os.path.join(top, name)
            if os.path.isfile(full) and not os.path.islink(full):
                found[full] = os.lstat(full).st_size
    return found

def inside_home(path):
    return path == home or path.startswith(home + "/")

# Each line names one thing it would delete: "Delete <size> <path>". Folders are listed after
# their files; only the files are counted.
bleachbit = {}
for line in open(bb_text, encoding="utf-8", errors="surrogateescape"):
    fields = line.rstrip("\n").split(" ", 2)
    if len(fields) == 3 and fields[0] == "Delete" and inside_home(fields[2]):
        path = fields[2]
        if os.path.isfile(path) and not os.path.islink(path):
            bleachbit[path] = os.lstat(path).st_size

doc = json.load(open(scan_path))
ours, outside = {}, []
for category in doc["categories"]:
    for target in category["targets"]:
        (ours if inside_home(target["path"]) else {}).update(files_below(target["path"]))
        if not inside_home(target["path"]):
            outside.append(target["path"])

def folder(path):
    parts = os.path.relpath(path, home).split("/")
    return "~/" + "/".join(parts[:min(depth, len(parts) - 1)] or ["."])

def by_folder(files):
    sums = defaultdict(lambda: [0, 0])
    for path, size in files.items():
        sums[folder(path)][0] += size
        sums[folder(path)][1] += 1
    return sums

print("BleachBit options:", ids.strip())
print(f"BleachBit would delete {sum(bleachbit.values())} bytes in {len(bleachbit)} files below the home")
print(f"we offer               {sum(ours.values())} bytes in {len(ours)} files below the home")
both = set(bleachbit) & set(ours)
print(f"both                   {sum(ours[p] for p in both)} bytes in {len(both)} files")
for title, files in (("BleachBit takes, we do not", {p: s for p, s in bleachbit.items() if p not in ours}),
                     ("we take, BleachBit does not", {p: s for p, s in ours.items() if p not in bleachbit})):
    print(f"\n{title}: {sum(files.values())} bytes in {len(files)} files")
    for name, (size, count) in sorted(by_folder(files).items(), key=lambda kv: -kv[1][0]):
        print(f"  {size:>12} bytes {count:>6} files  {name}")
if outside:
    print("\nour targets outside the home:", *outside, sep="\n  ")
if os.path.exists(precious_path):
    precious = [line.split("  ", 1)[1].rstrip("\n") for line in open(precious_path)]
    precious = [os.path.normpath(os.path.join(home, p)) for p in precious]
    for who, files in (("BleachBit", bleachbit), ("we", ours)):
        taken = [p for p in precious if p in files]
        print(f"\nprecious files {who} would take: {len(taken)} of {len(precious)}", *taken, sep="\n  ")
EOF
