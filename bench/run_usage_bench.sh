#!/usr/bin/env bash
# `--cli usage` beside the disk-usage tools people run, on a generated tree of 1,000,000 files on
# this machine's file system: an npm-shaped cache (800,000 files, sparse: their sizes without their
# blocks, so the disk is spared), a source tree, a photo library of large filled files, hard links,
# sparse disk images and a folder nobody may read. Runs alternate between the program (`--cli
# usage --json`), gdu (`gdu -n -s`), `du -s`, ncdu's export (`ncdu -o`) and bare_tree, the floor
# (a listing per folder and an fstatat per file on every core, no tree kept); each is timed and
# its peak RSS taken by /usr/bin/time -v. The program's sizes are checked against du's first.
# Goals: the program <= 1.10 x the floor, <= 0.6 x gdu, peak RSS <= 64 MiB.
# COLD=1 drops the caches before every timed command (root, outside a container); warm, the tree
# is read once before anything is timed. The tree is made in bench/out (DISK=1 is the default and
# the only place: a tmpfs would not be the machine's file system) and kept for the next run.
# Usage: [COLD=1] [ROUNDS=3] [FILES=1000000] bench/run_usage_bench.sh build/linux
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-build/linux}")
program=$build/src/sorvanta
generate=$build/bench/terminal/npm_cache_gen
floor=$build/bench/terminal/bare_tree
cold=${COLD:-0}
rounds=${ROUNDS:-3}
files=${FILES:-1000000}
out=$here/out
tree=$out/usage-tree
home=$out/usage-home
for tool in gdu du ncdu /usr/bin/time "$program" "$generate" "$floor"; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup; cmake --build --preset linux)" >&2; exit 1; }
done
as_user=()
[ "$(id -u)" != 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

npm_files=$((files * 8 / 10))
photo_files=200
image_files=20
link_files=5000
locked_files=100
source_files=$((files - npm_files - photo_files - image_files - link_files - locked_files))
if [ ! -f "$tree/.complete-$files" ]; then
  rm -rf "$tree"
  mkdir -p "$tree/photos" "$tree/images" "$tree/locked"
  "$generate" "$tree/npm" "$npm_files" 7 sparse >/dev/null
  python3 - "$tree" "$source_files" "$photo_files" "$image_files" "$link_files" "$locked_files" <<'PY'
import os, random, sys
tree, sources, photos, images, links, locked = sys.argv[1], *map(int, sys.argv[2:])
rng = random.Random(40)
made = []
per_folder = 40
for i in range(sources):
    folder = os.path.join(tree, "src", f"module{i // (per_folder * 25)}", f"part{(i // per_folder) % 25}")
    if i % per_folder == 0:
        os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, f"file{i}.{rng.choice(['cpp', 'h', 'py', 'js', 'md'])}")
    with open(path, "wb") as f:
        f.write(b"x" * rng.randint(100, 20000))
    made.append(path)
block = os.urandom(1 << 20)
for i in range(photos):
    with open(os.path.join(tree, "photos", f"IMG_{i:04}.jpg"), "wb") as f:
        for _ in range(2):
            f.write(block)
for i in range(images):
    with open(os.path.join(tree, "images", f"disk{i}.img"), "wb") as f:
        f.truncate(1 << 30)
os.makedirs(os.path.join(tree, "links"), exist_ok=True)
for i in range(links):
    os.link(made[i * 7 % len(made)], os.path.join(tree, "links", f"link{i}"))
for i in range(locked):
    with open(os.path.join(tree, "locked", f"secret{i}"), "wb") as f:
        f.write(b"s" * 1000)
PY
  chmod -R a+rX "$tree"
  chmod 000 "$tree/locked"
  touch "$tree/.complete-$files"
fi
mkdir -p "$home"
chmod 777 "$home"
chmod a+rx "$out"

drop=no
if [ "$cold" = 1 ]; then
  (sync && echo 3 >/proc/sys/vm/drop_caches) 2>/dev/null && drop=yes ||
    { echo "COLD=1 needs the caches dropped (root, outside a container)" >&2; exit 1; }
fi
fresh() { if [ "$drop" = yes ]; then sync; echo 3 >/proc/sys/vm/drop_caches; fi; }
run() { env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 "${as_user[@]}" "$@"; }
echo "tree: $tree ($(df -T "$out" | awk 'NR==2 {print $2 " on " $1}')), $files files"
echo "caches: $([ "$cold" = 1 ] && echo "dropped before every timed command (cold)" || echo warm)"
echo "cores: $(nproc), load average: $(cut -d' ' -f1-3 /proc/loadavg)"

run "$program" --cli usage "$tree" --json --depth 0 >"$out/usage.json" 2>/dev/null || true
ours=$(python3 -c 'import json,sys; t=json.load(open(sys.argv[1]))["tree"]; print(t["logical_bytes"], t["allocated_bytes"])' "$out/usage.json")
# du exits 1 over the locked folder, as the program does.
theirs="$( (run du -sb --apparent-size "$tree" 2>/dev/null || true) | cut -f1) $( (run du -sB1 "$tree" 2>/dev/null || true) | cut -f1)"
echo "sizes (apparent, on disk): usage $ours, du $theirs: $([ "$ours" = "$theirs" ] && echo equal || echo DIFFERENT)"

declare -A seconds rss
names=(usage floor gdu du ncdu)
command_of() {
  case $1 in
    usage) echo "$program --cli usage $tree --json" ;;
    floor) echo "$floor walk $tree" ;;
    gdu) echo "gdu -n -s --no-progress $tree" ;;
    du) echo "du -s $tree" ;;
    ncdu) echo "ncdu -o /dev/null $tree" ;;
  esac
}
[ "$cold" = 1 ] || for name in "${names[@]}"; do run $(command_of "$name") >/dev/null 2>&1 || true; done
for round in $(seq 1 "$rounds"); do
  for name in "${names[@]}"; do
    fresh
    # shellcheck disable=SC2046
    run /usr/bin/time -v -o "$home/.time" $(command_of "$name") >/dev/null 2>&1 || true
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s}' "$home/.time")
    kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$home/.time")
    seconds[$name]="${seconds[$name]:-} $wall"
    rss[$name]="${rss[$name]:-} $kib"
  done
done
median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
printf '%-8s %10s %12s %s\n' tool "median s" "peak MiB" "runs (s)"
for name in "${names[@]}"; do
  m=$(echo "${seconds[$name]}" | median)
  r=$(echo "${rss[$name]}" | median)
  printf '%-8s %10s %12.1f %s\n' "$name" "$m" "$(awk -v k="$r" 'BEGIN {print k / 1024}')" "${seconds[$name]}"
  eval "median_$name=$m"
done
map_bench=$build/bench/ui/space_map_bench
if [ -x "$map_bench" ]; then
  QT_QPA_PLATFORM=offscreen "$map_bench" "$tree" | sed 's/^/space map /'
fi
# Ratios within each round, whose runs follow each other, then their median: the machine's load
# moves between rounds more than within one.
per_round() {  # <name>: the usage run over that tool's in each round
  paste -d' ' <(echo "${seconds[usage]}" | tr ' ' '\n' | grep .) <(echo "${seconds[$1]}" | tr ' ' '\n' | grep .) |
    awk '{printf "%.3f ", $1 / $2}'
}
floor_ratios=$(per_round floor)
gdu_ratios=$(per_round gdu)
echo "usage / floor by round: $floor_ratios-> median $(echo "$floor_ratios" | median) (goal <= 1.10)"
echo "usage / gdu by round:   $gdu_ratios-> median $(echo "$gdu_ratios" | median) (goal <= 0.60)"
