#!/usr/bin/env bash
# A Windows profile (steered by USERPROFILE and the other variables) with APPS Electron-style app
# folders in Roaming, each holding Chromium's caches (a simple-backend Cache, a Code Cache, a
# blockfile GPUCache), its own data (Local Storage, Preferences) and a tree of resources. Times the
# real program's whole `--cli scan --json` (best of RUNS) and checks that every app's three caches
# are offered; with BEFORE naming another build of the program, times that one alternately too.
# Usage: bench/run_app_caches_bench.sh <build dir> [apps=200] [runs=5]   (BEFORE=<program> optional)
set -euo pipefail
build=$(cd "${1:?usage: $0 <build dir> [apps] [runs]}" && pwd)
apps=${2:-200}
runs=${3:-5}
program=$build/src/sorvanta
work=$build/app-caches-bench
profile=$work/Users/bench

if [ ! -f "$work/apps-$apps" ]; then
  rm -rf "$work"
  echo "making $apps app folders in $profile/AppData/Roaming ..."
  for i in $(seq "$apps"); do
    app="$profile/AppData/Roaming/App$i"
    mkdir -p "$app/Cache/Cache_Data/index-dir" "$app/Code Cache/js/index-dir" "$app/GPUCache" \
      "$app/Local Storage/leveldb"
    head -c 24 /dev/zero > "$app/Cache/Cache_Data/index"
    head -c 100 /dev/zero > "$app/Cache/Cache_Data/index-dir/the-real-index"
    for j in $(seq 20); do head -c 4000 /dev/zero > "$app/Cache/Cache_Data/$(printf '%016x' $((i * 1000 + j)))_0"; done
    head -c 24 /dev/zero > "$app/Code Cache/js/index"
    head -c 100 /dev/zero > "$app/Code Cache/js/index-dir/the-real-index"
    for j in $(seq 10); do head -c 2000 /dev/zero > "$app/Code Cache/js/$(printf '%016x' $((i * 1000 + j)))_0"; done
    for f in index data_0 data_1 data_2 data_3; do head -c 8192 /dev/zero > "$app/GPUCache/$f"; done
    for f in 000003.log CURRENT LOCK MANIFEST-000001; do printf 'x' > "$app/Local Storage/leveldb/$f"; done
    printf '{}' > "$app/Preferences"
    for d in $(seq 5); do
      mkdir -p "$app/resources/part$d/assets"
      for j in $(seq 10); do printf 'r' > "$app/resources/part$d/assets/file$j.js"; done
    done
  done
  mkdir -p "$profile/AppData/Local/Temp" "$work/Windows"
  touch "$work/apps-$apps"
fi

export USERPROFILE="$profile" LOCALAPPDATA="$profile/AppData/Local" APPDATA="$profile/AppData/Roaming"
export TEMP="$profile/AppData/Local/Temp" SystemRoot="$work/Windows"
found=$("$program" --cli scan --json | python3 -c "
import json, sys
doc = json.load(sys.stdin)
print(sum(1 for c in doc['categories'] for t in c['targets'] if t['id'].startswith('chromium_')))")
echo "Chromium caches offered: $found of $((apps * 3))"
[ "$found" -eq $((apps * 3)) ] || { echo "MISMATCH: every app's three caches must be offered" >&2; exit 1; }

time_ns() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}
best_now="" best_before=""
for _ in $(seq "$runs"); do
  took=$(time_ns "$program" --cli scan --json)
  if [ -z "$best_now" ] || [ "$took" -lt "$best_now" ]; then best_now=$took; fi
  if [ -n "${BEFORE:-}" ]; then
    took=$(time_ns "$BEFORE" --cli scan --json)
    if [ -z "$best_before" ] || [ "$took" -lt "$best_before" ]; then best_before=$took; fi
  fi
done
echo "cores: $(nproc), load average: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v ns="$best_now" 'BEGIN {printf "whole scan of %s: %.3f s\n", "the profile", ns / 1e9}'
if [ -n "$best_before" ]; then
  awk -v ns="$best_before" 'BEGIN {printf "the same with BEFORE: %.3f s\n", ns / 1e9}'
  awk -v now="$best_now" -v before="$best_before" 'BEGIN {printf "ratio now / before: %.2f\n", now / before}'
fi
