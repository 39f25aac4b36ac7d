#!/usr/bin/env bash
# The real program in a Linux home whose junk is an npm cache (~/.npm/_cacache, the Linux
# catalogue, as a Linux user runs it: no USERPROFILE, no XDG variables), against du and rm -rf
# side by side in one run, on a warm cache:
#   scan:  `sorvanta --cli scan` of the home  vs  `du -s` of ~/.npm/_cacache (SCAN_FILES files)
#   clean: `sorvanta --cli clean --yes --json` (scan and removal) of the home  vs  `rm -rf` of an
#          identical ~/.npm/_cacache (CLEAN_FILES files)
# Every run also times bare_tree on the same tree, the floor: one listing per folder, one fstatat
# per file, one unlinkat per entry, on every core, with no check of any kind. Every run prints its
# ratios; the medians are the results (goals: scan <= 0.35 x du, clean <= 0.7 x rm -rf), and the
# program's ratio to the floor says how much of its time is its own. The scanned and the freed
# bytes must equal the bytes the generator wrote (checked against find too), a canary linked from
# inside the cache must survive, and peak RSS is shown at two sizes. Run as root, it works on a
# loop-mounted ext4 image without discard, and every command runs as the unprivileged user nobody:
# a root clean would also offer the machine's own apt downloads, and no command here may touch
# anything outside the image.
# The files hold real contents, as npm's do; with CONTENTS=sparse they only have the sizes, which
# makes every removal cheaper for the kernel and so weighs the remover's own work more.
# COLD=1 times the first scan after a boot instead: the image lies on the real disk (bench/out),
# and every timed command starts with nothing of the tree in memory (page cache, names and inodes
# dropped; where the caches cannot be dropped, as in a container, the image is mounted again
# through a loop device that reads the disk directly, which forgets the same). A cold walk is
# bound by how many reads are in flight, so each cold run times the floor walk on 8, 32 and 64
# threads and takes the best of the three (FLOOR_THREADS fixes one); removals on 32, the best
# measured here. Goals cold: scan and clean within 1.10 x the floor; warm: scan within 1.05 x.
# DISK=1 puts the trees in a folder of the machine's own file system (bench/out) instead of an
# image: a loop device's queue hides how many requests a walk keeps in flight, a real disk does
# not. Cold, that needs the caches dropped.
# Each scan and floor walk is watched through /proc: the threads it runs and, on average, how many
# of them wait on the disk (state D) while it runs.
# Usage: flock /tmp/sorvanta-build.lock [COLD=1] [DISK=1] [CONTENTS=sparse] [PROGRAM=...] bench/run_terminal_bench.sh
#            [build=build/linux] [scan files=297000] [clean files=150000] [runs=5]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=$(cd "${1:-$source_dir/build/linux}" && pwd)
scan_files=${2:-297000}
clean_files=${3:-150000}
runs=${4:-5}
contents=${CONTENTS:-filled}
cold=${COLD:-0}
on_disk=${DISK:-0}
out=$source_dir/bench/out/terminal
mkdir -p "$out"

cmake --build "$build" --target sorvanta npm_cache_gen bare_tree >/dev/null
program=${PROGRAM:-$build/src/sorvanta}  # PROGRAM: another build of it, for a before-and-after
generate=$build/bench/terminal/npm_cache_gen
bare_tree=$build/bench/terminal/bare_tree

work=$out/work
mounted=no
loop_device=
cleanup() {
  if [ "$mounted" = yes ]; then umount "$work" || true; fi
  if [ -n "$loop_device" ]; then losetup -d "$loop_device" || true; fi
  if [ "$on_disk" = 1 ]; then rm -rf "$work"; elif [ "$mounted" = yes ]; then rm -f "$image"; fi
}
trap cleanup EXIT
mkdir -p "$work"
as_user=()
# The image lies in memory (/dev/shm) unless IMAGE_DIR says otherwise: this machine's disk is shared,
# and its latency, which every journal write waits for, varied twofold from one run to the next.
# A cold run needs the real disk under the image: a drop of the caches empties /dev/shm's too.
if [ "$cold" = 1 ]; then default_image_dir=$out; else default_image_dir=/dev/shm; fi
image=${IMAGE_DIR:-$default_image_dir}/sorvanta-terminal-bench.img
can_drop=no
if [ -w /proc/sys/vm/drop_caches ] && (echo 1 >/proc/sys/vm/drop_caches) 2>/dev/null; then can_drop=yes; fi
if [ "$on_disk" = 1 ]; then
  rm -rf "$work"
  mkdir -p "$work"
  if [ "$(id -u)" = 0 ]; then
    chown nobody:nogroup "$work"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
elif [ "$(id -u)" = 0 ]; then
  rm -f "$image"
  truncate -s 12G "$image"
  mkfs.ext4 -q -F -N 2000000 -E nodiscard "$image"
  # Direct I/O: what the file system reads comes from the disk, never from the image's own pages
  # in the page cache, so mounting it again is a cold start.
  loop_device=$(losetup -f --show --direct-io=on "$image")
  mount -o nodiscard "$loop_device" "$work"
  mounted=yes
  chown nobody:nogroup "$work"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
echo "filesystem: $([ "$mounted" = yes ] && echo "loop-mounted ext4 image in $(dirname "$image") (direct I/O), no discard" ||
  df -T "$work" | awk -v dir="$work" 'NR==2 {print $2 " on " $1 ", folder " dir}')"
echo "file contents: $contents"
if [ "$cold" = 1 ]; then
  if [ "$can_drop" = yes ]; then
    echo "caches: dropped before every timed command (cold)"
  elif [ "$mounted" = yes ]; then
    echo "caches: cannot be dropped here; the image is mounted again before every timed command (cold)"
  else
    echo "COLD=1 needs the caches dropped (root, outside a container) or, without DISK=1, root for the image" >&2
    exit 1
  fi
else
  echo "caches: warm"
fi
echo "cores: $(nproc), load average: $(cut -d' ' -f1-3 /proc/loadavg)"

# A command run as the bench user with nothing of this shell's environment but PATH and HOME.
run() {
  local home=$1
  shift
  env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 "${as_user[@]}" "$@"
}
make_home() {  # <home> <files> <seed>: prints "bytes <n> files <n>" of the cache
  run "$1" mkdir -p "$1/.cache" "$1/.config" "$1/.local/share"
  run "$1" "$generate" "$1/.npm" "$2" "$3" "$contents"
}
find_sum() {
  find "$1" -type f -printf '%s\n' | awk '{s += $1; n++} END {printf "%.0f %d\n", s, n}'
}
now_ns() { date +%s%N; }
# Forgets every cached name and inode, so that what earlier runs left in the caches weighs on no
# measurement; warm, the trees are then read once before anything is timed.
fresh_caches() {
  sync
  # Freezing the image writes back all the journal holds: else the first removal after the trees
  # were made paid for making them (up to twice as slow, whichever program went first).
  if [ "$mounted" = yes ]; then fsfreeze -f "$work" && fsfreeze -u "$work"; fi
  if [ "$can_drop" = yes ]; then
    echo 3 >/proc/sys/vm/drop_caches
  elif [ "$cold" = 1 ] && [ "$mounted" = yes ]; then
    umount "$work" && mount -o nodiscard "$loop_device" "$work"
  fi
}
# Runs a command as run does, watching its threads through /proc while it runs; sets watched to
# "<threads at most> <threads waiting on the disk, on average>" and leaves the command's output in
# $work/.watched-out.
watched=
run_watched() {
  local home=$1
  shift
  # A simple command, so that the process watched is the command itself (env and setpriv exec it).
  env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 "${as_user[@]}" "$@" >"$work/.watched-out" &
  local pid=$!
  watched=$(python3 "$here/common/io_wait.py" "$pid")
  wait "$pid"
}
peak_rss() {  # <home> <command...>: KiB of the command's peak resident memory
  local home=$1
  shift
  run "$home" /usr/bin/time -f '%M' -o "$work/.rss" "$@" >/dev/null
  tail -1 "$work/.rss"
}
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
json_bytes() {  # the size_bytes or freed_bytes of the npm target in a JSON report
  python3 -c 'import json, sys
doc = json.load(sys.stdin)
def walk(node):
    if isinstance(node, dict):
        if str(node.get("path", "")).endswith("/.npm/_cacache"):
            yield node
        for value in node.values():
            yield from walk(value)
    elif isinstance(node, list):
        for value in node:
            yield from walk(value)
found = list(walk(doc))
print(found[0].get(sys.argv[1], "missing") if len(found) == 1 else "targets:%d" % len(found))' "$1"
}

# --- scan ---------------------------------------------------------------------------------------
scan_home=$work/scan/home
run "$work" mkdir -p "$work/scan"
read -r _ gen_bytes _ gen_files < <(make_home "$scan_home" "$scan_files" 1)
read -r find_bytes find_files < <(find_sum "$scan_home/.npm/_cacache")
scan_bytes=$(run "$scan_home" "$program" --cli scan --json | json_bytes size_bytes)
echo "scan of $gen_files files: generator $gen_bytes bytes, find $find_bytes bytes in $find_files files, program $scan_bytes bytes"
[ "$scan_bytes" = "$gen_bytes" ] && [ "$find_bytes" = "$gen_bytes" ] || { echo "SCAN MISMATCH" >&2; exit 1; }
cache=$scan_home/.npm/_cacache
fresh_caches
if [ "$cold" = 1 ]; then
  walk_threads=${FLOOR_THREADS:-"8 32 64"}
  remove_threads=${FLOOR_THREADS:-32}
else
  walk_threads=$(nproc)
  remove_threads=$(nproc)
  run "$scan_home" du -s --apparent-size -B1 "$cache" >/dev/null
  run "$scan_home" "$program" --cli scan --color never >/dev/null
fi
echo "floor threads: walk $walk_threads, remove $remove_threads"
scan_ratios=()
scan_floor_ratios=()
scan_to_floor=()
scan_waits=()
floor_waits=()
for r in $(seq "$runs"); do
  # Each of the three goes first, second and last in turn.
  case $((r % 3)) in
    1) order="du scan floor" ;;
    2) order="scan floor du" ;;
    *) order="floor du scan" ;;
  esac
  for what in $order; do
    if [ "$what" = floor ]; then
      # The best of the thread counts, each from its own cold start.
      floor_ns= floor_note=
      for threads in $walk_threads; do
        if [ "$cold" = 1 ]; then fresh_caches; fi
        start=$(now_ns)
        run_watched "$scan_home" "$bare_tree" walk "$cache" "$threads"
        floor_bytes=$(awk '{print $2}' "$work/.watched-out")
        elapsed=$(($(now_ns) - start))
        read -r _ waiting <<<"$watched"
        floor_note+=" $threads:$(awk -v n="$elapsed" 'BEGIN {printf "%.3f", n / 1e9}')s/${waiting}io"
        if [ -z "$floor_ns" ] || [ "$elapsed" -lt "$floor_ns" ]; then floor_ns=$elapsed floor_waiting=$waiting; fi
      done
      continue
    fi
    if [ "$cold" = 1 ]; then fresh_caches; fi
    start=$(now_ns)
    case $what in
      du) run "$scan_home" du -s --apparent-size -B1 "$cache" >/dev/null ;;
      scan) run_watched "$scan_home" "$program" --cli scan --color never ;;
    esac
    elapsed=$(($(now_ns) - start))
    case $what in du) du_ns=$elapsed ;; scan) scan_ns=$elapsed scan_watched=$watched ;; esac
  done
  [ "$floor_bytes" = "$gen_bytes" ] || { echo "FLOOR MEASURED $floor_bytes BYTES" >&2; exit 1; }
  scan_ratios+=("$(ratio "$scan_ns" "$du_ns")")
  scan_floor_ratios+=("$(ratio "$floor_ns" "$du_ns")")
  scan_to_floor+=("$(ratio "$scan_ns" "$floor_ns")")
  awk -v a="$scan_ns" -v b="$du_ns" -v f="$floor_ns" -v r="$r" 'BEGIN {
    printf "  scan run %d: sorvanta --cli scan %.3f s, du -s %.3f s, floor %.3f s: scan/du %.3f, floor/du %.3f, scan/floor %.3f\n",
      r, a / 1e9, b / 1e9, f / 1e9, a / b, f / b, a / f}'
  read -r scan_threads scan_waiting <<<"$scan_watched"
  echo "    threads waiting on the disk, on average: scan $scan_waiting (of $scan_threads at most), floor $floor_waiting;" \
    "floor by threads:$floor_note"
  scan_waits+=("$scan_waiting")
  floor_waits+=("$floor_waiting")
done
scan_rss_large=$(peak_rss "$scan_home" "$program" --cli scan --color never)
small_home=$work/scan/small
make_home "$small_home" $((scan_files / 4)) 2 >/dev/null
scan_rss_small=$(peak_rss "$small_home" "$program" --cli scan --color never)

# --- clean --------------------------------------------------------------------------------------
canary=$work/canary
run "$work" mkdir -p "$canary"
echo canary | run "$work" tee "$canary/alive.txt" >/dev/null
clean_ratios=()
clean_floor_ratios=()
clean_to_floor=()
clean_once() {  # <run> <files>: one run; sets clean_ns, rm_ns, floor_ns, clean_rss
  local r=$1 files=$2 ours=$work/clean/ours-$1 theirs=$work/clean/theirs-$1 bare=$work/clean/bare-$1
  run "$work" mkdir -p "$work/clean"
  read -r _ gen_bytes _ gen_files < <(make_home "$ours" "$files" $((100 + r)))
  make_home "$theirs" "$files" $((100 + r)) >/dev/null
  make_home "$bare" "$files" $((100 + r)) >/dev/null
  read -r find_bytes find_files < <(find_sum "$ours/.npm/_cacache")
  [ "$find_bytes" = "$gen_bytes" ] || { echo "GENERATOR MISMATCH" >&2; exit 1; }
  for home in "$ours" "$theirs" "$bare"; do
    run "$home" ln -s "$canary" "$home/.npm/_cacache/content-v2/link-to-canary"
  done
  case $((r % 3)) in
    1) order="clean rm floor" ;;
    2) order="rm floor clean" ;;
    *) order="floor clean rm" ;;
  esac
  for what in $order; do
    # The first removal of a run leaves the kernel work behind it (journal, freed inodes and
    # names) that made whichever went next up to twice as slow: each starts from fresh caches.
    fresh_caches
    sleep 2
    case $what in
      rm) home=$theirs ;;
      floor) home=$bare ;;
      *) home=$ours ;;
    esac
    if [ "$cold" != 1 ]; then run "$home" du -s "$home" >/dev/null; fi
    start=$(now_ns)
    case $what in
      rm) run "$home" rm -rf "$home/.npm/_cacache" ;;
      floor) floor_freed=$(run "$home" "$bare_tree" remove "$home/.npm/_cacache" "$remove_threads" | awk '{print $2}') ;;
      *) run "$home" /usr/bin/time -f '%M' -o "$work/.rss" "$program" --cli clean --yes --json --category developer \
           >"$out/clean.json" ;;
    esac
    elapsed=$(($(now_ns) - start))
    case $what in rm) rm_ns=$elapsed ;; floor) floor_ns=$elapsed ;; *) clean_ns=$elapsed ;; esac
  done
  clean_rss=$(tail -1 "$work/.rss")
  freed=$(json_bytes freed_bytes <"$out/clean.json")
  [ "$freed" = "$gen_bytes" ] || { echo "FREED $freed BYTES, BUT $gen_bytes WERE THERE" >&2; exit 1; }
  [ "$floor_freed" = "$gen_bytes" ] || { echo "THE FLOOR FREED $floor_freed BYTES" >&2; exit 1; }
  [ ! -e "$ours/.npm/_cacache" ] || { echo "the clean left the cache behind" >&2; exit 1; }
  [ "$(cat "$canary/alive.txt")" = canary ] || { echo "CANARY LOST" >&2; exit 1; }
  run "$work" rm -rf "$ours" "$theirs" "$bare"
}
for r in $(seq "$runs"); do
  clean_once "$r" "$clean_files"
  clean_ratios+=("$(ratio "$clean_ns" "$rm_ns")")
  clean_floor_ratios+=("$(ratio "$floor_ns" "$rm_ns")")
  clean_to_floor+=("$(ratio "$clean_ns" "$floor_ns")")
  awk -v a="$clean_ns" -v b="$rm_ns" -v f="$floor_ns" -v r="$r" -v freed="$freed" 'BEGIN {
    printf "  clean run %d: sorvanta --cli clean %.3f s, rm -rf %.3f s, floor %.3f s: clean/rm %.3f, floor/rm %.3f, clean/floor %.3f (freed %s bytes, exact)\n",
      r, a / 1e9, b / 1e9, f / 1e9, a / b, f / b, a / f, freed}'
done
clean_rss_large=$clean_rss
clean_once 0 $((clean_files / 4))
clean_rss_small=$clean_rss

median_of() { printf '%s\n' "$@" | median; }
echo "peak RSS, scan:  ${scan_rss_large} KiB at $scan_files files, ${scan_rss_small} KiB at $((scan_files / 4)) files"
echo "peak RSS, clean: ${clean_rss_large} KiB at $clean_files files, ${clean_rss_small} KiB at $((clean_files / 4)) files"
echo "median ratio scan / du:         $(median_of "${scan_ratios[@]}")   (floor / du $(median_of "${scan_floor_ratios[@]}"), scan / floor $(median_of "${scan_to_floor[@]}"))"
echo "median ratio clean / rm -rf:    $(median_of "${clean_ratios[@]}")   (floor / rm -rf $(median_of "${clean_floor_ratios[@]}"), clean / floor $(median_of "${clean_to_floor[@]}"))"
echo "median threads waiting on the disk: scan $(median_of "${scan_waits[@]}"), floor $(median_of "${floor_waits[@]}")"
if [ "$cold" = 1 ]; then scan_goal=1.10; else scan_goal=1.05; fi
echo "median scan / floor:  $(median_of "${scan_to_floor[@]}")   (goal <= $scan_goal)"
if [ "$cold" = 1 ]; then echo "median clean / floor: $(median_of "${clean_to_floor[@]}")   (goal <= 1.10)"; fi
echo "canary intact"
