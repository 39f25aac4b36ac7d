#!/usr/bin/env bash
# The real program reading a large rules file: `sorvanta --cli scan --json --rules FILE` over a
# throwaway Windows profile, timed with /usr/bin/time -v (elapsed time and peak RSS, the best of
# RUNS). The file has ENTRIES entries (default 1,000,000, about 65 MB), each detected by a
# registry key or a file; one in DETECTED_EVERY (default 10,000) is detected by a folder made in
# the profile, whose Cache the scan must offer, so every entry is read and detection tried. With
# BEFORE=<another build of the program> the same runs are timed with it too.
# Usage: bench/run_rules_bench.sh [build=build/linux] [entries=1000000] [runs=3]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=$(cd "${1:-$source_dir/build/linux}" && pwd)
entries=${2:-1000000}
runs=${3:-3}
every=${DETECTED_EVERY:-10000}
out=$source_dir/bench/out/rules
cmake --build "$build" --target sorvanta rules_file_gen >/dev/null
program=${PROGRAM:-$build/src/sorvanta}

rm -rf "$out"
profile=$out/Users/bench
mkdir -p "$profile/AppData/Local/Temp" "$profile/AppData/Roaming" "$out/Windows"
rules=$out/rules.ini
"$build/bench/rules/rules_file_gen" "$rules" "$entries" "$every"
detected=$(((entries + every - 1) / every))
for ((i = 0; i < detected; i++)); do
  mkdir -p "$profile/AppData/Local/BenchApp$i/Cache"
  head -c 1000 /dev/zero > "$profile/AppData/Local/BenchApp$i/Cache/data.bin"
done
export USERPROFILE=$profile LOCALAPPDATA=$profile/AppData/Local APPDATA=$profile/AppData/Roaming
export TEMP=$profile/AppData/Local/Temp SystemRoot=$out/Windows HOME=$profile

measure() {
  local name=$1 binary=$2 best_s="" best_kb=""
  for ((run = 0; run < runs; run++)); do
    /usr/bin/time -v "$binary" --cli scan --json --rules "$rules" >"$out/scan.json" 2>"$out/time.txt" </dev/null
    offered=$(python3 -c "import json; d = json.load(open('$out/scan.json')); print(sum(1 for c in d['categories'] for t in c['targets'] if t['path'].endswith('Cache') and 'BenchApp' in t['path']))")
    [ "$offered" = "$detected" ] || { echo "$name: offered $offered of the $detected detected caches"; exit 1; }
    seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' "$out/time.txt")
    kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$out/time.txt")
    if [ -z "$best_s" ] || awk -v a="$seconds" -v b="$best_s" 'BEGIN { exit !(a < b) }'; then best_s=$seconds; fi
    if [ -z "$best_kb" ] || [ "$kb" -lt "$best_kb" ]; then best_kb=$kb; fi
  done
  printf '%s: %s s, peak RSS %d MB (best of %d)\n' "$name" "$best_s" $((best_kb / 1024)) "$runs"
}

echo "rules file: $entries entries, $(stat -c %s "$rules") bytes; cores: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg)"
measure now "$program"
[ -z "${BEFORE:-}" ] || measure before "$BEFORE"
