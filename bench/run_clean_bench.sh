#!/usr/bin/env bash
# Deletes a fresh 200,000-file tree with clean_targets and an identical copy with rm -rf, and
# prints both times and their ratio (goal: clean_targets at most 0.8 x rm -rf).
# Measured on a loop-mounted ext4 image without discard when this runs as root, because a root
# filesystem mounted with discard makes every deleter wait on the disk alike; elsewhere it runs in
# bench/out and the CPU times are the ones to compare.
# Usage: bench/run_clean_bench.sh [build folder, default build/linux] [files, default 200000]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=${1:-$source_dir/build/linux}
files=${2:-200000}
out=$source_dir/bench/out/clean
mkdir -p "$out"

cmake --build "$build" --target clean_bench >/dev/null
bench=$build/bench/clean/clean_bench

work=$out/work
mounted=no
cleanup() {
  if [ "$mounted" = yes ]; then umount "$work" || true; fi
}
trap cleanup EXIT
mkdir -p "$work"
if [ "$(id -u)" = 0 ] && command -v mkfs.ext4 >/dev/null; then
  rm -f "$out/ext4.img"
  truncate -s 4G "$out/ext4.img"
  mkfs.ext4 -q -F -N 1000000 -E nodiscard "$out/ext4.img"
  if mount -o loop,nodiscard "$out/ext4.img" "$work"; then
    mounted=yes
  fi
fi
echo "filesystem: $([ "$mounted" = yes ] && echo 'loop-mounted ext4 image, no discard' || echo "$(df -T "$work" | awk 'NR==2 {print $2}') at $work")"

# A canary outside both trees, linked from inside each: it must come through both deletions.
mkdir -p "$work/canary"
printf 'canary' > "$work/canary/alive.txt"
for tree in by_clean by_rm; do
  "$bench" generate "$work/$tree" "$files"
  ln -s "$work/canary" "$work/$tree/d0/link-to-canary"
done
sync

drop_caches() { sync; [ -w /proc/sys/vm/drop_caches ] && echo 3 > /proc/sys/vm/drop_caches || true; }
TIMEFORMAT='%R %U %S'
drop_caches
clean_times=$( { time "$bench" clean "$work/by_clean" >/dev/null; } 2>&1 )
drop_caches
rm_times=$( { time rm -rf "$work/by_rm"; } 2>&1 )

[ -f "$work/canary/alive.txt" ] && [ "$(cat "$work/canary/alive.txt")" = canary ] || { echo "CANARY LOST"; exit 1; }
[ ! -e "$work/by_clean" ] || { echo "clean_targets left the tree behind"; exit 1; }
read -r clean_wall clean_user clean_sys <<<"$clean_times"
read -r rm_wall rm_user rm_sys <<<"$rm_times"
awk -v cw="$clean_wall" -v cu="$clean_user" -v cs="$clean_sys" -v rw="$rm_wall" -v ru="$rm_user" -v rs="$rm_sys" -v n="$files" 'BEGIN {
  printf "files per tree:  %d\n", n
  printf "clean_targets:   %6.2f s wall, %6.2f s CPU\n", cw, cu + cs
  printf "rm -rf:          %6.2f s wall, %6.2f s CPU\n", rw, ru + rs
  printf "ratio (wall):    %6.2f\n", cw / rw
  printf "ratio (CPU):     %6.2f\n", (cu + cs) / (ru + rs)
}'
echo "canary intact"
