#!/usr/bin/env bash
# Builds a cache-shaped tree (npm's cacache) of FILES sparse files below the build folder once,
# checks that get_dir_stats gives exactly the bytes and file count that find sums, times it
# against du on a warm cache (best of RUNS alternating runs, whole processes both), shows peak memory for the
# whole tree and for a small part of it, and scans a profile holding the tree as its npm cache.
# Usage: bench/run_dir_stats_bench.sh <build dir> [files=500000] [runs=5]
set -euo pipefail
build=$(cd "${1:?usage: $0 <build dir> [files] [runs]}" && pwd)
files=${2:-500000}
runs=${3:-5}
bench=$build/bench/dir_stats/dir_stats_bench
work=$build/dir-stats-bench
profile=$work/Users/bench
cache=$profile/AppData/Local/npm-cache

[ -x "$bench" ] || { echo "build dir_stats_bench first: cmake --build $build --target dir_stats_bench" >&2; exit 1; }

if [ ! -f "$work/files-$files" ]; then
  rm -rf "$work"
  mkdir -p "$profile/AppData/Local/Temp" "$profile/AppData/Roaming"
  echo "generating $files files in $cache ..."
  "$bench" generate "$cache" "$files"
  touch "$work/files-$files"
fi

read -r find_bytes find_files < <(find "$cache" -type f -printf '%s\n' | awk '{s += $1; n++} END {printf "%.0f %d\n", s, n}')
read -r _ our_bytes _ our_files _ _ _ our_rss < <("$bench" measure "$cache" 1)
read -r _ _ _ _ _ _ _ small_rss < <("$bench" measure "$cache/_logs" 1)
du_bytes=$(du -s --apparent-size -B1 "$cache" | cut -f1)

echo "find: $find_bytes bytes in $find_files files"
echo "get_dir_stats: $our_bytes bytes in $our_files files"
echo "du --apparent-size: $du_bytes bytes (counts folders too)"
if [ "$our_bytes" != "$find_bytes" ] || [ "$our_files" != "$find_files" ]; then
  echo "MISMATCH between get_dir_stats and find" >&2
  exit 1
fi
echo "exact: yes"

# Wall time of one whole process, in nanoseconds.
time_ns() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}

du -s --apparent-size -B1 "$cache" >/dev/null  # warm the cache
"$bench" measure "$cache" 1 >/dev/null
# Alternating runs, so that load from elsewhere on the machine weighs on both alike.
du_best="" our_best=""
for _ in $(seq "$runs"); do
  took=$(time_ns du -s --apparent-size -B1 "$cache")
  if [ -z "$du_best" ] || [ "$took" -lt "$du_best" ]; then du_best=$took; fi
  took=$(time_ns "$bench" measure "$cache" 1)
  if [ -z "$our_best" ] || [ "$took" -lt "$our_best" ]; then our_best=$took; fi
done
du_time=$(awk -v ns="$du_best" 'BEGIN {printf "%.3f", ns / 1e9}')
our_time=$(awk -v ns="$our_best" 'BEGIN {printf "%.3f", ns / 1e9}')
du_rss=$(/usr/bin/time -f '%M' du -s --apparent-size -B1 "$cache" 2>&1 >/dev/null | tail -1)

echo "cores: $(nproc), load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "du -s --apparent-size -B1: ${du_time} s (peak RSS ${du_rss} KiB)"
echo "get_dir_stats:             ${our_time} s (peak RSS ${our_rss} KiB; ${small_rss} KiB for the 10-file _logs folder)"
awk -v ours="$our_time" -v du="$du_time" 'BEGIN {printf "ratio get_dir_stats / du: %.2f\n", ours / du}'

echo "full scan of a profile whose npm cache is the tree:"
"$bench" scan "$profile" | sed 's/^/  /'
