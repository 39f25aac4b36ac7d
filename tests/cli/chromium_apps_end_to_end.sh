#!/usr/bin/env bash
# Runs the real program over a profile where six apps built on Chromium keep real Chromium data
# (copied from a user-data folder Debian's headless chromium wrote): Electron apps in Roaming, one
# in a partition, a Store package's LocalCache, a launcher's htmlcache and a browser-like "User
# Data" in Local. Beside each app's caches lie its own files (Local Storage, IndexedDB, Session
# Storage, Cookies, Preferences) and look-alikes: a folder named Cache holding documents, a game's
# Saved/Cache holding a save. The scan offers exactly the caches, each named after its app and
# sized as Chromium wrote it; a real clean removes them and every other file keeps its checksum.
# Usage: chromium_apps_end_to_end.sh <program> <fixture dir> <chromium user-data folder> [runner...]
set -uo pipefail
user_data=$3
set -- "$1" "$2" "${@:4}"
source "$(dirname "$0")/end_to_end_lib.sh"
profile_dir="$user_data/Default"
[ -d "$profile_dir/GPUCache" ] || { echo "FAIL - no Chromium profile at $profile_dir (run through ctest)"; exit 1; }
use_throwaway_profile

# Where each app keeps its Chromium data, and the prefix its finds are named with.
apps=$(cat <<'APPS'
AppOne|AppData/Roaming/AppOne
AppThree|AppData/Roaming/AppThree/Partitions/main
AppTwo|AppData/Local/Packages/5319275A.AppTwo_cv1g1gvanyjgm/LocalCache/Roaming/AppTwo
SteamLike|AppData/Local/SteamLike/htmlcache
AppFour|AppData/Local/AppFour/User Data/Default
AppFive|AppData/Local/AppFive/data
APPS
)
expected="$fixture/expected.txt"
: > "$expected"
while IFS='|' read -r app place; do
  target="$profile/$place"
  mkdir -p "$target"
  for part in Cache "Code Cache" GPUCache DawnGraphiteCache DawnWebGPUCache "Local Storage" IndexedDB \
      "Session Storage" Cookies Preferences; do
    [ ! -e "$profile_dir/$part" ] || cp -a "$profile_dir/$part" "$target/"
  done
  for cache in Cache "Code Cache" GPUCache DawnGraphiteCache DawnWebGPUCache; do
    [ -d "$target/$cache" ] || continue
    printf '%s: %s\t%s\n' "$app" "$cache" "$(find "$target/$cache" -type f -printf '%s\n' | awk '{ n += $1 } END { print n }')" >> "$expected"
  done
done <<< "$apps"
# Look-alikes: a folder called Cache that holds documents, a game's save under Saved/Cache, a
# folder shaped like a cache but for one file more.
mkdir -p "$roaming_dir/DocTool/Cache" "$local_dir/FactoryGame/Saved/Cache" "$roaming_dir/AlmostApp/GPUCache"
printf 'quarterly report' > "$roaming_dir/DocTool/Cache/report.docx"
head -c 20000 /dev/urandom > "$local_dir/FactoryGame/Saved/Cache/slot1.sav"
cp -a "$profile_dir/GPUCache/." "$roaming_dir/AlmostApp/GPUCache/"
printf 'notes' > "$roaming_dir/AlmostApp/GPUCache/notes.txt"
sort -o "$expected" "$expected"

# Every file that is not one of the expected caches, with its checksum.
(cd "$profile" && find . -type f ! -path './AppData/Local/Temp/*' ! -path './Temp/*' -print0 | xargs -0 sha1sum) \
  | grep -v -E '/(Cache|Code Cache|GPUCache|DawnGraphiteCache|DawnWebGPUCache)/' > "$fixture/others.sha1"
(cd "$profile" && sha1sum ./AppData/Roaming/DocTool/Cache/report.docx ./AppData/Local/FactoryGame/Saved/Cache/slot1.sav \
  ./AppData/Roaming/AlmostApp/GPUCache/*) >> "$fixture/others.sha1"

"${runner[@]}" "$program" --cli scan --json >"$fixture/scan.json" 2>"$fixture/scan.err"; status=$?
check "the scan exits 0" $([ $status -eq 0 ]; echo $?)
python3 - "$fixture/scan.json" > "$fixture/offered.txt" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1], encoding='utf-8'))
for c in doc['categories']:
    for t in c['targets']:
        if t['id'].startswith('chromium_'):
            print('%s\t%d' % (t['name'], t['size_bytes']))
PY
sort -o "$fixture/offered.txt" "$fixture/offered.txt"
difference=$(diff "$expected" "$fixture/offered.txt")
check "every app's caches, and nothing else, are offered by name at Chromium's sizes${difference:+: $difference}" \
  $([ -z "$difference" ]; echo $?)
check "the browser-like app's caches are browser caches" $([ "$(json "$fixture/scan.json" \
  "sorted(set(c['category'] for c in doc['categories'] for t in c['targets'] if t['name'].startswith('AppFour:')))")" = \
  "['Browser Caches']" ]; echo $?)
check "the other apps' caches are app leftovers" $([ "$(json "$fixture/scan.json" \
  "sorted(set(c['category'] for c in doc['categories'] for t in c['targets'] if t['id'].startswith('chromium_') and not t['name'].startswith('AppFour:')))")" = \
  "['App Leftovers & Logs']" ]; echo $?)

"${runner[@]}" "$program" --cli clean --yes --json --category apps,browser >"$fixture/clean.json" 2>"$fixture/clean.err"; status=$?
check "the clean exits 0" $([ $status -eq 0 ]; echo $?)
left=$(while IFS='|' read -r app place; do
  for cache in Cache "Code Cache" GPUCache DawnGraphiteCache DawnWebGPUCache; do
    [ ! -e "$profile/$place/$cache" ] || printf '%s ' "$place/$cache"
  done
done <<< "$apps")
check "every cache went${left:+: $left}" $([ -z "$left" ]; echo $?)
changed=$(cd "$profile" && sha1sum --quiet -c "$fixture/others.sha1" 2>&1)
check "every other file keeps its checksum${changed:+: $changed}" $([ -z "$changed" ]; echo $?)

finish "$(cat "$fixture/scan.json" "$fixture/clean.json" "$fixture/clean.err" 2>/dev/null)"
