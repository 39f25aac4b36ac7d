#!/usr/bin/env bash
# How far a rules file reaches with a real clean: from a Winapp2-format file the user supplies
# (never shipped with the program, never downloaded), a throwaway profile that holds, a year old,
# every folder its FileKeys name below the profile's variables (one file each key takes, one in a
# subfolder when it recurses), beside each program's settings and history and whatever its
# ExcludeKeys keep; every DetectFile made where its variable points, every Detect key imported
# into the Wine prefix with `wine reg import`. Then the real program scans and cleans with the file
# and the script reports the folders the scan offers, the folders the clean emptied (of every
# planted folder and of those offered), and the kept files whose sha1 is unchanged.
# Natively there is no registry: entries detected only by a key are not found there.
# Usage: bench/run_rules_reach_bench.sh <rules file> <program> <work dir> [runner...]
set -euo pipefail
rules=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
program=$2
work=$3
shift 3
runner=("$@")
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)

if [ ${#runner[@]} -eq 0 ]; then
  drive=$work/drive
  profile=$drive/Users/bench
  mkdir -p "$profile/AppData/Local/Temp" "$profile/AppData/Roaming" "$drive/Windows"
  export USERPROFILE=$profile LOCALAPPDATA=$profile/AppData/Local APPDATA=$profile/AppData/Roaming
  export TEMP=$profile/AppData/Local/Temp SystemRoot=$drive/Windows HOME=$profile
  export ProgramFiles="$drive/Program Files" CommonProgramFiles="$drive/Program Files/Common Files" ProgramData=$drive/ProgramData
  export PUBLIC=$drive/Users/Public SystemDrive=$drive
  # A shell cannot export a name with parentheses; the program reads it from its environment.
  env_x86=("ProgramFiles(x86)=$drive/Program Files (x86)")
  spelled_rules=$rules
  windows_root=""
else
  export WINEPREFIX=$work/prefix
  export HOME=$work/home
  mkdir -p "$HOME"
  "${runner[@]}" cmd /c exit >/dev/null 2>&1
  drive=$WINEPREFIX/drive_c
  profile=$(find "$drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
  env_x86=()
  spelled_rules="Z:${rules//\//\\}"
  windows_root=$drive
fi

# The profile and the system's folders as the rules' variables name them, and the plan.
python3 - "$rules" "$profile" "$drive" "$work" "${#runner[@]}" <<'EOF'
import json, os, re, sys, time
rules, profile, drive, work, wine = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5] != "0"
system = {"programfiles": "Program Files", "programfiles(x86)": "Program Files (x86)",
          "commonprogramfiles": "Program Files/Common Files", "programdata": "ProgramData",
          "commonappdata": "ProgramData", "systemdrive": "", "public": ("users" if wine else "Users") + "/Public",
          "windir": "windows" if wine else "Windows", "systemroot": "windows" if wine else "Windows"}
roots = {"userprofile": profile, "localappdata": profile + "/AppData/Local", "appdata": profile + "/AppData/Roaming",
         "locallowappdata": profile + "/AppData/LocalLow", "documents": profile + "/Documents"}
roots.update({k: os.path.join(drive, v) if v else drive for k, v in system.items()})
cleaned = {"localappdata", "appdata", "locallowappdata", "userprofile"}
special = {"det_chrome": "%LocalAppData%\\Google\\Chrome\\User Data", "det_edge": "%LocalAppData%\\Microsoft\\Edge\\User Data",
           "det_mozilla": "%AppData%\\Mozilla\\Firefox\\Profiles", "det_thunderbird": "%AppData%\\Thunderbird\\Profiles",
           "det_opera": "%AppData%\\Opera Software"}
year_ago = time.time() - 365 * 86400

def concrete(text):
    """The folder a rule's text names, with each wildcard made a name, and its variable."""
    m = re.match(r"%([^%]+)%(.*)", text.strip())
    if not m or m.group(1).lower() not in roots:
        return None, None, None
    parts = [p for p in re.split(r"[\\/]", m.group(2)) if p and p != "."]
    if ".." in parts:
        return None, None, None, None
    parts = [p.replace("*", "Default" if p == "*" else "x").replace("?", "x") for p in parts]
    root = roots[m.group(1).lower()]
    return m.group(1).lower(), os.path.join(root, *parts), os.path.join(root, *parts[:1])

def file_for(pattern):
    return "data_1" if pattern in ("*", "*.*") else pattern.replace("*", "sample").replace("?", "x")

def put(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    os.utime(path, (year_ago, year_ago))

entries, keys, junk, kept = [], set(), {}, []
for block in re.split(r"(?m)^\s*\[", open(rules, encoding="utf-8", errors="replace").read())[1:]:
    name, _, body = block.partition("]")
    fields = [l.split("=", 1) for l in body.splitlines() if "=" in l and not l.lstrip().startswith(";")]
    entries.append(name)
    for key, value in fields:
        key = key.strip().lower()
        if key.startswith("detectfile"):
            variable, path, _ = concrete(value)
            if path:
                os.makedirs(path, exist_ok=True)
        elif key.startswith("specialdetect") and value.strip().lower() in special:
            os.makedirs(concrete(special[value.strip().lower()])[1], exist_ok=True)
        elif re.fullmatch(r"detect\d*", key):
            keys.add(value.strip())
        elif key.startswith("filekey"):
            parts = value.split("|")
            variable, folder, top = concrete(parts[0])
            if not folder or variable not in cleaned or len(parts) < 2:
                continue
            # What a person would miss beside the junk: settings and history at the program's top.
            kept += [os.path.join(top, "settings.json"), os.path.join(top, "Visited Links")]
            recurse = any(p.strip().upper() == "RECURSE" for p in parts[2:])
            for pattern in parts[1].split(";"):
                file = os.path.join(folder, file_for(pattern.strip()))
                junk.setdefault(folder, set()).add(file)
                if recurse:
                    junk[folder].add(os.path.join(folder, "sub", file_for(pattern.strip())))
        elif key.startswith("excludekey"):
            parts = value.split("|")
            if len(parts) >= 2:
                variable, folder, _ = concrete(parts[1])
                if folder and variable in cleaned:
                    kept.append(os.path.join(folder, file_for(parts[2]) if len(parts) > 2 else "excluded.bin"))
planted = set().union(*junk.values()) if junk else set()
kept = sorted(set(kept) - planted)
for file in sorted(planted):
    put(file, "junk " + os.path.basename(file))
for file in kept:
    put(file, "kept " + file)
hives = {"HKCU": "HKEY_CURRENT_USER", "HKLM": "HKEY_LOCAL_MACHINE", "HKCR": "HKEY_CLASSES_ROOT", "HKU": "HKEY_USERS"}
with open(os.path.join(work, "detect.reg"), "w", encoding="utf-16") as f:
    f.write("Windows Registry Editor Version 5.00\r\n\r\n")
    for k in sorted(keys):
        hive, _, rest = k.partition("\\")
        f.write("[%s\\%s]\r\n\r\n" % (hives.get(hive.upper(), hive.upper()), rest))
json.dump({"entries": len(entries), "keys": len(keys), "junk": {k: sorted(v) for k, v in junk.items()}, "kept": kept},
          open(os.path.join(work, "plan.json"), "w"))
EOF

if [ ${#runner[@]} -gt 0 ]; then
  "${runner[@]}" reg import "Z:${work//\//\\}\\detect.reg" >/dev/null 2>&1
fi
(cd / && find "$profile" -type f -exec sha1sum {} + | sort -k 2) > "$work/before.sha1"
run() { env "${env_x86[@]}" "${runner[@]}" "$program" "$@"; }
run --cli scan --json --rules "$spelled_rules" > "$work/scan.json" 2> "$work/scan.err" </dev/null
run --cli clean --yes --safety safe,recommended,caution --rules "$spelled_rules" > "$work/clean.txt" 2>&1 </dev/null

python3 - "$work" "$windows_root" <<'EOF'
import hashlib, json, os, sys
work, windows_root = sys.argv[1], sys.argv[2]
plan = json.load(open(os.path.join(work, "plan.json")))
def spelled(path):
    """A planted path as the program spells it: under Wine C:\\ and case folded."""
    if windows_root:
        return ("C:" + path[len(windows_root):]).replace("/", "\\").lower()
    return path
targets = [t["path"].lower() if windows_root else t["path"]
           for c in json.load(open(os.path.join(work, "scan.json")))["categories"] for t in c["targets"]]
sep = "\\" if windows_root else "/"
def offered(folder):
    f = spelled(folder)
    return any(f == t or f.startswith(t.rstrip(sep) + sep) for t in targets)
folders = plan["junk"]
offered_folders = [f for f in folders if offered(f)]
emptied = [f for f, files in folders.items() if not any(os.path.exists(x) for x in files)]
before = dict(reversed(line.rstrip("\n").split("  ", 1)) for line in open(os.path.join(work, "before.sha1")))
def sha1(path):
    try:
        return hashlib.sha1(open(path, "rb").read()).hexdigest()
    except OSError:
        return None
intact = [k for k in plan["kept"] if sha1(k) == before.get(k)]
pct = lambda a, b: 100.0 * a / b if b else 0.0
print("rules: %d entries, %d Detect keys; planted %d folders, %d junk files, %d kept files"
      % (plan["entries"], plan["keys"], len(folders), sum(len(v) for v in folders.values()), len(plan["kept"])))
print("offered by the scan: %d of %d folders" % (len(offered_folders), len(folders)))
print("emptied by the clean: %d of %d folders (%.1f %%), %d of the %d offered (%.1f %%)"
      % (len(emptied), len(folders), pct(len(emptied), len(folders)),
         len(set(emptied) & set(offered_folders)), len(offered_folders),
         pct(len(set(emptied) & set(offered_folders)), len(offered_folders))))
print("kept files unchanged: %d of %d" % (len(intact), len(plan["kept"])))
with open(os.path.join(work, "not_emptied.txt"), "w") as f:
    f.writelines(p + "\n" for p in sorted(set(folders) - set(emptied)))
EOF
