#!/usr/bin/env bash
# Projects built by their own tools, offline, in a throwaway home: npm installs a package packed
# here into two projects (one untouched for 200 days), cargo builds a crate, CMake configures a
# build folder, venv makes an environment; beside them hand-made Unity, Unreal, .NET and yarn
# workspace layouts in a folder given with --projects. The scan offers each tool's output beside
# its project, measured to the byte and rated by the project's age; --older-than asks the
# project's age; a clean of everything in a bwrap jail takes the outputs and leaves every source,
# manifest, lock file, .git with uncommitted work, Unreal's Saved and a look-alike build of
# documents byte for byte as they were.
# Linux lane only. Usage: projects_end_to_end.sh <program> <fixture dir>
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"

for tool in npm cargo cmake git python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skip - $tool is missing (scripts/setup installs it)"
    exit 77
  fi
done

real_home=$HOME
home="$fixture/home/tester"
code="$home/code"
more="$fixture/more projects"
mkdir -p "$code" "$more" "$fixture/tmp" "$home/Documents/build"
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME npm_config_cache USERPROFILE LOCALAPPDATA APPDATA TEMP
export RUSTUP_HOME=${RUSTUP_HOME:-$real_home/.rustup}
export HOME="$home" TMPDIR="$fixture/tmp" CARGO_HOME="$fixture/cargo-home" npm_config_update_notifier=false
export GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@example.com GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@example.com

# npm: a package made and packed here, installed from its tarball into two projects.
mkdir -p "$fixture/pkg"
printf '{"name":"sorvanta-fixture","version":"1.0.0","main":"index.js"}' > "$fixture/pkg/package.json"
head -c 40000 /dev/urandom | base64 > "$fixture/pkg/index.js"
(cd "$fixture/pkg" && npm pack --pack-destination "$fixture" --loglevel=error >/dev/null 2>&1)
for project in projA projOld; do
  mkdir -p "$code/$project/src"
  printf '{"name":"%s","version":"1.0.0","dependencies":{"sorvanta-fixture":"file:%s"}}' \
    "$(echo $project | tr A-Z a-z)" "$fixture/sorvanta-fixture-1.0.0.tgz" > "$code/$project/package.json"
  printf 'console.log(1);\n' > "$code/$project/src/main.js"
  (cd "$code/$project" && npm install --offline --no-audit --no-fund --loglevel=error >/dev/null 2>&1)
  check "npm installed into $project" $([ -f "$code/$project/node_modules/sorvanta-fixture/index.js" ]; echo $?)
done
(cd "$code/projA" && git init -q && git add -A && git commit -qm one && printf 'work\n' >> src/main.js)
find "$code/projOld" -exec touch -h -d '200 days ago' {} +

# cargo: a crate with no dependencies.
(cd "$code" && cargo new -q --vcs none hello && cd hello && cargo build -q --offline >/dev/null 2>&1)
check "cargo built the crate" $([ -f "$code/hello/target/CACHEDIR.TAG" ]; echo $?)

# CMake: a project with no language, configured into build.
mkdir -p "$code/tiny"
printf 'cmake_minimum_required(VERSION 3.16)\nproject(tiny NONE)\n' > "$code/tiny/CMakeLists.txt"
cmake -S "$code/tiny" -B "$code/tiny/build" >/dev/null 2>&1
check "cmake configured tiny/build" $([ -f "$code/tiny/build/CMakeCache.txt" ]; echo $?)

# venv: an environment beside a pyproject.toml.
mkdir -p "$code/py"
printf '[project]\nname = "py"\n' > "$code/py/pyproject.toml"
python3 -m venv --without-pip "$code/py/.venv"
check "venv made py/.venv" $([ -f "$code/py/.venv/pyvenv.cfg" ]; echo $?)

# Hand-made layouts, as the engines and tools leave them.
write() { mkdir -p "$(dirname "$1")"; head -c "$2" /dev/urandom > "$1"; }
write "$more/Game/Game.uproject" 100
write "$more/Game/Source/Game.cpp" 300
write "$more/Game/Intermediate/Build/Win64/a.obj" 5000
write "$more/Game/DerivedDataCache/ddc.bin" 3000
write "$more/Game/Saved/SaveGames/slot1.sav" 700
write "$more/Game/Saved/Config/Game.ini" 70
write "$more/Unity/Assets/Player.cs" 200
write "$more/Unity/ProjectSettings/ProjectVersion.txt" 30
write "$more/Unity/Library/ArtifactDB" 9000
write "$more/Unity/Temp/lock" 10
write "$more/Net/App.csproj" 200
write "$more/Net/Program.cs" 200
write "$more/Net/obj/project.assets.json" 4000
write "$more/Net/bin/Debug/App.dll" 6000
write "$more/ws/packages/lib/package.json" 50
write "$more/ws/packages/lib/node_modules/x/index.js" 800
write "$more/ws/node_modules/y/index.js" 900
write "$more/ws/yarn.lock" 40
printf '{"private":true,"workspaces":["packages/*"]}' > "$more/ws/package.json"
write "$home/Documents/build/report.odt" 500
write "$more/photos/target/beach.jpg" 800

output=$(cd "$fixture" && program_run --cli scan --json --category developer --projects "$more" 2>/dev/null)
printf '%s' "$output" > "$fixture/scan.json"
offered() { json "$fixture/scan.json" "sorted(t['name'] + ' ' + t['safety'] for c in doc['categories'] for t in c['targets'] if t['id'].startswith('dev_project_output'))"; }
expected="['Game: DerivedDataCache Caution', 'Game: Intermediate Caution', 'Net: bin Caution', 'Net: obj Caution', 'Unity: Library Caution', 'Unity: Temp Caution', 'hello: target Caution', 'projA: node_modules Caution', 'projOld: node_modules Recommended', 'py: .venv Caution', 'tiny: build Caution', 'ws: node_modules Caution', 'ws: packages/lib/node_modules Caution']"
found=$(offered)
check "every output is offered beside its project, rated by its age" $([ "$found" = "$expected" ]; echo $?)
[ "$found" = "$expected" ] || echo "  offered: $found"

# Every size is the sum of the regular files below the folder, links not followed.
sizes_ok=$(python3 - "$fixture/scan.json" <<'PY'
import json, os, stat, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
def regular_bytes(top):
    total = 0
    for folder, _, files in os.walk(top):
        for name in files:
            info = os.lstat(os.path.join(folder, name))
            total += info.st_size if stat.S_ISREG(info.st_mode) else 0
    return total
wrong = [t["name"] for c in doc["categories"] for t in c["targets"]
         if t["id"].startswith("dev_project_output") and t["size_bytes"] != regular_bytes(t["path"])]
print(0 if not wrong else wrong)
PY
)
check "each output is measured to the byte" $([ "$sizes_ok" = 0 ]; echo $?)
old_text=$(json "$fixture/scan.json" "[t['description'] for c in doc['categories'] for t in c['targets'] if t['name'] == 'projOld: node_modules'][0]")
check "the old project's age is in its description" $([[ "$old_text" == "projOld: not touched for 200 days."* ]]; echo $?)

aged=$(cd "$fixture" && program_run --cli scan --json --category developer --older-than 30d 2>/dev/null)
printf '%s' "$aged" > "$fixture/aged.json"
aged_names=$(json "$fixture/aged.json" "sorted(t['name'] for c in doc['categories'] for t in c['targets'] if t['id'].startswith('dev_project_output'))")
check "--older-than asks the project's age" $([ "$aged_names" = "['projOld: node_modules']" ]; echo $?)

# Everything that is not an output, with its sha1.
outputs=$(json "$fixture/scan.json" "'\n'.join(t['path'] for c in doc['categories'] for t in c['targets'] if t['id'].startswith('dev_project_output'))")
sentinels() {
  find "$code" "$more" "$home/Documents" -type f -print0 | while IFS= read -r -d '' file; do
    inside=no
    while IFS= read -r out; do [[ "$file" == "$out"/* ]] && inside=yes; done <<< "$outputs"
    [ $inside = no ] && sha1sum "$file"
  done | sort
}
before=$(sentinels)

jail=(bwrap --ro-bind / / --dev /dev --proc /proc --bind "$fixture" "$fixture" --unshare-pid --die-with-parent --)
if ! bwrap --ro-bind / / --dev /dev --proc /proc -- true >/dev/null 2>&1; then
  echo "note - no jail: bwrap cannot make its namespaces here; the run is not fenced in"
  jail=()
fi
(cd "$fixture" && "${jail[@]}" "$program" --cli clean --yes --json --safety safe,recommended,caution \
  --category developer --projects "$more" > "$fixture/clean.json" 2>/dev/null)
left=0
while IFS= read -r out; do [ -e "$out" ] && { echo "  still there: $out"; left=1; }; done <<< "$outputs"
check "the clean took every output" $left
after=$(sentinels)
check "sources, manifests, lock files, .git, Saved and the look-alikes are unchanged" $([ "$before" = "$after" ]; echo $?)
[ "$before" = "$after" ] || diff <(echo "$before") <(echo "$after") | head
check "git still sees the uncommitted work" \
  $(cd "$code/projA" && git status --porcelain | grep -q 'src/main.js'; echo $?)
check "the lock files stay" $([ -f "$code/projA/package-lock.json" ] && [ -f "$more/ws/yarn.lock" ]; echo $?)
finish "$output"
