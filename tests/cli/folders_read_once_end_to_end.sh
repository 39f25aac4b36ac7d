#!/usr/bin/env bash
# A scan reads each folder of a profile once: the npm cache real npm fills in Local (six folders
# deep, as far down as the search for Chromium's caches goes) is listed by its row's measurement
# alone, while that search still finds an app's cache beside it. strace counts every folder the
# program opens, with the folder each one was opened from. Native lane only: strace follows Linux
# processes, not Wine's.
# Usage: folders_read_once_end_to_end.sh <sorvanta> <fixture dir>
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"

if ! command -v npm >/dev/null 2>&1 || ! command -v strace >/dev/null 2>&1; then
  echo "skip - npm or strace is missing (scripts/setup installs them)"
  exit 77
fi
use_throwaway_profile
unset npm_config_cache
export TMPDIR="$fixture/tmp" npm_config_update_notifier=false
mkdir -p "$TMPDIR"

npm_cache="$local_dir/npm-cache"
for i in $(seq 12); do
  mkdir -p "$fixture/package-$i/package"
  printf '{"name":"sorvanta-fixture-%s","version":"1.0.0"}' "$i" >"$fixture/package-$i/package/package.json"
  printf 'module.exports = %s;\n' "$i" >"$fixture/package-$i/package/index.js"
  tar -czf "$fixture/package-$i.tgz" -C "$fixture/package-$i" package
  npm_config_cache="$npm_cache" npm cache add "$fixture/package-$i.tgz" --offline --loglevel=error >/dev/null 2>&1
done
deepest=$(find "$npm_cache" -type d -printf '%d\n' | sort -n | tail -1)
check "npm filled its cache in Local, six folders below it" $([ "$deepest" -ge 5 ]; echo $?)

# An app's blockfile GPU cache, which only the search by structure offers.
gpu_cache="$roaming_dir/AppOne/GPUCache"
mkdir -p "$gpu_cache"
for file in index data_0 data_1 data_2 data_3; do head -c 4096 /dev/zero >"$gpu_cache/$file"; done

# A sanitizer's leak check cannot run under ptrace; the opens are what this test counts.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
  strace -f -y -qq -e trace=openat -o "$fixture/opened.log" "$program" --cli scan --json >"$fixture/scan.json"
check "the scan succeeds" $?

# Every folder below the npm cache's top, with the number of times the program opened it.
opened=$(python3 - "$fixture/opened.log" "$npm_cache" <<'EOF'
import collections, os, re, sys
log, top = sys.argv[1], sys.argv[2]
call = re.compile(r'openat\((AT_FDCWD|\d+)(?:<([^>]*)>)?, "([^"]*)", ([A-Z_|]+)')
counts = collections.Counter()
for line in open(log, encoding='utf-8', errors='replace'):
    found = call.search(line)
    if not found or 'O_DIRECTORY' not in found.group(4) or '= -1' in line:
        continue
    base, name = found.group(2) or '', found.group(3)
    path = os.path.normpath(name if name.startswith('/') else os.path.join(base, name))
    if path.startswith(top + '/'):
        counts[path] += 1
folders = [os.path.join(root, d) for root, dirs, _ in os.walk(top) for d in dirs]
twice = [path for path in folders if counts[path] != 1]
print(len(folders), len(twice), *twice[:3])
EOF
)
read -r folders twice _ <<<"$opened"
check "every folder of the npm cache is opened ($folders folders)" $([ "${folders:-0}" -gt 20 ]; echo $?)
check "each exactly once: $opened" $([ "${twice:-1}" = 0 ]; echo $?)

npm_bytes=$(find "$npm_cache" -type f -printf '%s\n' | awk '{s += $1} END {print s}')
offered=$(json "$fixture/scan.json" "sum(t['size_bytes'] for c in doc['categories'] for t in c['targets'] if t['path'] == '$npm_cache')")
check "the npm row measures its cache exactly ($npm_bytes bytes)" $([ "$offered" = "$npm_bytes" ]; echo $?)
apps=$(json "$fixture/scan.json" "[t['name'] for c in doc['categories'] for t in c['targets'] if t['id'].startswith('chromium_')]")
check "the search by structure still finds the app's cache: $apps" $([ "$apps" = "['AppOne: GPUCache']" ]; echo $?)

finish "$(cat "$fixture/scan.json")"
