#!/usr/bin/env bash
# A home with 500 projects below ~/code (200 Node with node_modules of 2,000 files each, 100 Cargo
# crates with a target, 100 .NET projects with bin and obj, 100 Python projects with __pycache__
# and a .venv), each beside a few sources. Times the real program's `--cli scan --json --category
# developer` (best of RUNS) against the floor, bare_tree walking the same tree (best of 8, 32 and
# 64 threads), warm and, where the caches can be dropped (root outside a container), cold: the
# caches dropped before every timed command. Checks that every project's output is offered.
# Goal: the scan within 1.15 x the floor cold.
# Usage: [DISK=1] bench/run_projects_bench.sh <build dir> [runs=3]
# DISK=1 puts the tree in bench/out on the machine's own file system rather than the build dir.
set -euo pipefail
build=$(cd "${1:?usage: $0 <build dir> [runs]}" && pwd)
runs=${2:-3}
source_tree=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$build" --target sorvanta bare_tree >/dev/null
program=$build/src/sorvanta
bare_tree=$build/bench/terminal/bare_tree
if [ "${DISK:-0}" = 1 ]; then work=$source_tree/bench/out/projects-bench; else work=$build/projects-bench; fi
home=$work/home

if [ ! -f "$work/made" ]; then
  rm -rf "$work"
  echo "making 500 projects in $home/code ..."
  python3 - "$home/code" <<'PY'
import os, sys
code = sys.argv[1]
def write(path, size):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"x" * size)
def sources(project, manifest):
    write(os.path.join(project, manifest), 200)
    for i in range(5):
        write(os.path.join(project, "src", f"file{i}.txt"), 500)
for p in range(200):
    project = os.path.join(code, "node", f"app{p}")
    sources(project, "package.json")
    for package in range(100):
        for f in range(20):
            write(os.path.join(project, "node_modules", f"pkg{package}", "lib", f"f{f}.js"), 300)
for p in range(100):
    project = os.path.join(code, "rust", f"crate{p}")
    sources(project, "Cargo.toml")
    write(os.path.join(project, "target", "CACHEDIR.TAG"), 177)
    for f in range(200):
        write(os.path.join(project, "target", "debug", "deps", f"d{f}.rlib"), 2000)
for p in range(100):
    project = os.path.join(code, "dotnet", f"App{p}")
    sources(project, f"App{p}.csproj")
    write(os.path.join(project, "obj", "project.assets.json"), 4000)
    for f in range(50):
        write(os.path.join(project, "obj", "Debug", f"o{f}.cache"), 1000)
        write(os.path.join(project, "bin", "Debug", f"b{f}.dll"), 3000)
for p in range(100):
    project = os.path.join(code, "python", f"py{p}")
    sources(project, "pyproject.toml")
    for f in range(20):
        write(os.path.join(project, "__pycache__", f"m{f}.cpython-311.pyc"), 800)
    write(os.path.join(project, ".venv", "pyvenv.cfg"), 100)
    for f in range(200):
        write(os.path.join(project, ".venv", "lib", "site-packages", f"p{f // 20}", f"m{f}.py"), 600)
PY
  mkdir -p "$home/Documents"
  touch "$work/made"
fi

can_drop=no
if [ -w /proc/sys/vm/drop_caches ] && (echo 1 >/proc/sys/vm/drop_caches) 2>/dev/null; then can_drop=yes; fi
drop() { [ "$1" = cold ] && { sync; echo 3 >/proc/sys/vm/drop_caches; }; true; }
time_ns() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $((end - start))
}
scan() { env -i PATH="$PATH" HOME="$home" TMPDIR="$work" "$program" --cli scan --json --category developer; }

found=$(scan | python3 -c "
import json, sys
doc = json.load(sys.stdin)
print(sum(1 for c in doc['categories'] for t in c['targets'] if t['id'].startswith('dev_project_output')))")
echo "project outputs offered: $found of 700"
[ "$found" -eq 700 ] || { echo "MISMATCH: every project's output must be offered" >&2; exit 1; }

modes=(warm)
[ $can_drop = yes ] && modes+=(cold)
[ $can_drop = yes ] || echo "note - the caches cannot be dropped here: warm only"
printf '%-5s %12s %12s %7s\n' mode scan_ms floor_ms ratio
for mode in "${modes[@]}"; do
  best_scan="" best_floor=""
  for _ in $(seq "$runs"); do
    drop "$mode"
    took=$(time_ns scan)
    if [ -z "$best_scan" ] || [ "$took" -lt "$best_scan" ]; then best_scan=$took; fi
    for threads in 8 32 64; do
      drop "$mode"
      took=$(time_ns "$bare_tree" walk "$home/code" "$threads")
      if [ -z "$best_floor" ] || [ "$took" -lt "$best_floor" ]; then best_floor=$took; fi
    done
  done
  printf '%-5s %12.1f %12.1f %7.2f\n' "$mode" "$(echo "$best_scan / 1000000" | bc -l)" \
    "$(echo "$best_floor / 1000000" | bc -l)" "$(echo "$best_scan / $best_floor" | bc -l)"
done
