#!/usr/bin/env bash
# Projects as Visual Studio, cargo, npm, Unity and Unreal leave them in the profile's source\repos,
# made by hand so the test runs on both lanes (under Wine in the prefix's own profile), and one in
# a folder given with --projects: the real program offers each tool's output under Developer
# Caches named after its project and rated by its age, refuses a relative --projects, and a clean
# of everything takes the outputs while every source, manifest, .git, Saved and look-alike stays
# byte for byte.
# Usage: projects_layouts_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
use_throwaway_profile

repos="$profile/source/repos"
if [ ${#runner[@]} -eq 0 ]; then
  more="$fixture/more"
  more_spelled="$more"
else
  more="$WINEPREFIX/drive_c/more"
  more_spelled='C:\more'
fi
write() { mkdir -p "$(dirname "$1")"; head -c "$2" /dev/zero | tr '\0' 'x' > "$1"; }
write "$repos/WebApp/package.json" 40
write "$repos/WebApp/package-lock.json" 80
write "$repos/WebApp/src/index.js" 100
write "$repos/WebApp/.git/HEAD" 23
write "$repos/WebApp/node_modules/left-pad/index.js" 3000
write "$repos/WebApp/node_modules/left-pad/node_modules/inner/index.js" 500
write "$repos/Tool/Tool.csproj" 300
write "$repos/Tool/Program.cs" 200
write "$repos/Tool/obj/project.assets.json" 4000
write "$repos/Tool/obj/Tool.csproj.nuget.g.props" 600
write "$repos/Tool/bin/Debug/net8.0/Tool.dll" 7000
write "$repos/crate/Cargo.toml" 60
write "$repos/crate/src/main.rs" 50
write "$repos/crate/target/CACHEDIR.TAG" 177
write "$repos/crate/target/debug/crate.exe" 9000
write "$repos/Shooter/Shooter.uproject" 90
write "$repos/Shooter/Source/Shooter.cpp" 300
write "$repos/Shooter/Intermediate/Build/Win64/a.obj" 5000
write "$repos/Shooter/Saved/SaveGames/slot1.sav" 700
write "$repos/Shooter/Saved/Config/Windows/Game.ini" 70
write "$repos/Docs/build/report.odt" 500
write "$more/Puzzle/Assets/Player.cs" 200
write "$more/Puzzle/ProjectSettings/ProjectVersion.txt" 30
write "$more/Puzzle/Library/ArtifactDB" 8000
find "$repos/crate" -exec touch -d '200 days ago' {} +

outputs=("$repos/WebApp/node_modules" "$repos/Tool/obj" "$repos/Tool/bin" "$repos/crate/target"
         "$repos/Shooter/Intermediate" "$more/Puzzle/Library")
sentinels() {
  find "$repos" "$more" -type f -print0 | while IFS= read -r -d '' file; do
    inside=no
    for out in "${outputs[@]}"; do [[ "$file" == "$out"/* ]] && inside=yes; done
    [ $inside = no ] && sha1sum "$file"
  done | sort
}
before=$(sentinels)

output=$(program_run --cli scan --json --category developer --projects "$more_spelled" 2>/dev/null)
printf '%s' "$output" | tr -d '\r' > "$fixture/scan.json"
found=$(json "$fixture/scan.json" "sorted(t['name'] + ' ' + t['safety'] + ' ' + str(t['size_bytes']) for c in doc['categories'] for t in c['targets'] if t['id'].startswith('dev_project_output'))")
expected="['Puzzle: Library Caution 8000', 'Shooter: Intermediate Caution 5000', 'Tool: bin Caution 7000', 'Tool: obj Caution 4600', 'WebApp: node_modules Caution 3500', 'crate: target Recommended 9177']"
check "every output is offered beside its project, measured and rated by its age" \
  $([ "$found" = "$expected" ]; echo $?)
[ "$found" = "$expected" ] || echo "  offered: $found"
crate_text=$(json "$fixture/scan.json" "[t['description'] for c in doc['categories'] for t in c['targets'] if t['name'] == 'crate: target'][0]")
check "the idle project's age opens its description" $([[ "$crate_text" == "crate: not touched for 200 days."* ]]; echo $?)

program_run --cli scan --projects relative/folder >/dev/null 2>&1
check "a relative --projects is a usage error" $([ $? -eq 2 ]; echo $?)

output=$(program_run --cli clean --yes --json --safety safe,recommended,caution --category developer \
  --projects "$more_spelled" 2>/dev/null)
left=0
for out in "${outputs[@]}"; do [ -e "$out" ] && { echo "  still there: $out"; left=1; }; done
check "the clean took every output" $left
after=$(sentinels)
check "sources, manifests, .git, Saved and the look-alike are unchanged" $([ "$before" = "$after" ]; echo $?)
finish "$output"
