#!/usr/bin/env bash
# Winapp2-format cleaning rules through the real program, over a throwaway profile: a rules file
# written for this test in the format's every key form. The scan offers exactly what the detected
# junk entries name (sizes exact, a pattern's matching files only), leaves out privacy entries and
# undetected programs, refuses rules that name Documents or the profile, tells a malformed line by
# its number, and offers a place a built-in row offers once. (Under Wine the profile's Documents is a
# link into the fixture's home, refused as a link.) The clean removes only the matching
# files; every other file's checksum is unchanged.
# Usage: rules_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
use_throwaway_profile
native=0
[ ${#runner[@]} -eq 0 ] || native=1

put() { mkdir -p "$(dirname "$1")"; head -c "$2" /dev/zero > "$1"; }
# The targets of the scan document whose path ends with the given folder: "name|size|safety".
offered() {
  json "$1" "'; '.join(t['name'] + '|' + str(t['size_bytes']) + '|' + t['safety'] for c in doc['categories'] for t in c['targets'] if t['path'].replace(chr(92), '/').endswith('$2'))"
}
checksums() { (cd "$profile" && find . -type f ! -path './Temp/*' ! -path './AppData/Local/Temp/*' -exec sha1sum {} + | sort -k 2); }

# --- The profile and the rules -----------------------------------------------------------------
put "$local_dir/Discord/Cache/data_1" 1000
put "$local_dir/Discord/Cache/index/data_2" 500
# What a community "Caches" entry sweeps up beside the cache: history and site data stay.
put "$local_dir/Discord/Cache/Visited Links" 50
put "$local_dir/Discord/Service Worker/CacheStorage/blob" 400
put "$roaming_dir/Mozilla/Firefox/Profiles/abc.default/cert9.db" 300
put "$roaming_dir/Mozilla/Firefox/Profiles/abc.default/parent.lock" 10
put "$roaming_dir/Mozilla/Firefox/Profiles/abc.default/startupCache.tmp" 70
printf '{"theme":"dark"}' > "$local_dir/Discord/settings.json"
put "$local_dir/Discord/History/visits.db" 700
put "$local_dir/SorvantaApp/logs/run.log" 300
printf 'keep me' > "$local_dir/SorvantaApp/logs/notes.txt"
put "$roaming_dir/Tool/crash/first.dmp" 400
put "$roaming_dir/Tool/crash/keep/second.dmp" 100
put "$local_dir/OldTool/temp/left.tmp" 200
put "$local_dir/RegApp/Cache/blob" 600
put "$local_dir/npm-cache/_cacache/index" 800
mkdir -p "$profile/Documents"
printf 'precious' > "$profile/Documents/thesis.txt"
printf 'precious' > "$profile/stray.tmp"

rules="$fixture/rules.ini"
# The format as its users write it: CRLF lines, '\' in folders, keys in any case.
sed 's/$/\r/' > "$rules" <<'EOF'
; A rules file written for this test.
[Discord Cache *]
LangSecRef=3022
DetectFile=%LocalAppData%\Discord
FileKey1=%LocalAppData%\Discord\Cache|*.*|RECURSE
FileKey2=%LocalAppData%\Discord\Service Worker\CacheStorage|*.*|RECURSE

[Firefox Caches *]
DetectFile=%AppData%\Mozilla\Firefox
FileKey1=%AppData%\Mozilla\Firefox\Profiles\*|*.*

[Sorvanta App *]
Section=Logs
DetectFile1=%LocalAppData%\NoSuchApp
DetectFile2=%LocalAppData%\SorvantaApp
filekey1=%LocalAppData%\SorvantaApp\logs|*.log

[Tool Crash Reports *]
DetectFile=%AppData%\Tool
Warning=Crash reports help the developers find faults.
FileKey1=%AppData%\Tool\crash|*.dmp|RECURSE|REMOVESELF
ExcludeKey1=PATH|%AppData%\Tool\crash\keep\

[OldTool Temporary Files *]
FileKey1=%LocalAppData%\OldTool\temp|*.*|REMOVESELF

[Discord History *]
DetectFile=%LocalAppData%\Discord
FileKey1=%LocalAppData%\Discord\History|*.*

[Registry App Cache *]
Detect=HKCU\Software\SorvantaRulesTest
FileKey1=%LocalAppData%\RegApp\Cache|*.*

[Never Installed Cache *]
DetectFile=%LocalAppData%\NeverInstalled
FileKey1=%LocalAppData%\Discord\Cache|*.*

[Documents Cache *]
FileKey1=%Documents%|*.*

[Profile Temp Files *]
FileKey1=%UserProfile%|*.tmp

[npm Cache *]
FileKey1=%LocalAppData%\npm-cache|*.*|RECURSE

[Broken Cache *]
this line is not a key
FileKey1=%LocalAppData%\Discord\Cache|*.*|SOMETIMES
EOF
if [ $native -eq 1 ]; then
  # Under Wine the registry is there to detect a program by.
  "${runner[@]}" reg add 'HKCU\Software\SorvantaRulesTest' /f >/dev/null 2>&1
  spelled_rules="Z:${rules//\//\\}"
else
  spelled_rules=$rules
fi
before=$(checksums)

# --- The scan ------------------------------------------------------------------------------------
program_run --cli scan --json --rules "$spelled_rules" >"$fixture/scan.json" 2>"$fixture/scan.err"; status=$?
check "a scan with --rules exits 0" $([ $status -eq 0 ]; echo $?)
check "a detected cache entry is offered whole, named after its entry" \
  $([ "$(offered "$fixture/scan.json" Discord/Cache)" = "Discord Cache|1500|Recommended" ]; echo $?)
check "a cache entry's key below a site-data folder is left out" \
  $([ -z "$(offered "$fixture/scan.json" "Service Worker/CacheStorage")" ]; echo $?)
check "a cache entry's key over a browser profile takes neither certificates nor locks" \
  $([ "$(offered "$fixture/scan.json" Profiles/abc.default)" = "Firefox Caches|70|Recommended" ]; echo $?)
check "a pattern key is offered at its matching files alone" \
  $([ "$(offered "$fixture/scan.json" SorvantaApp/logs)" = "Sorvanta App|300|Recommended" ]; echo $?)
check "an entry with a Warning is Caution, and its ExcludeKey is left out of its size" \
  $([ "$(offered "$fixture/scan.json" Tool/crash)" = "Tool Crash Reports|400|Caution" ]; echo $?)
check "an entry without detection keys counts everywhere" \
  $([ "$(offered "$fixture/scan.json" OldTool/temp)" = "OldTool Temporary Files|200|Recommended" ]; echo $?)
check "a privacy entry is left out" $([ -z "$(offered "$fixture/scan.json" Discord/History)" ]; echo $?)
if [ $native -eq 1 ]; then
  check "an entry detected by its registry key is offered" \
    $([ "$(offered "$fixture/scan.json" RegApp/Cache)" = "Registry App Cache|600|Recommended" ]; echo $?)
else
  check "an entry detected by a registry key is not detected where there is no registry" \
    $([ -z "$(offered "$fixture/scan.json" RegApp/Cache)" ]; echo $?)
fi
check "a place a built-in row offers is offered once, by the row" \
  $([ "$(offered "$fixture/scan.json" npm-cache)" = "NPM Package Cache (npm-cache)|800|Safe" ]; echo $?)
check "nothing is offered in Documents or at the profile's top" \
  $([ -z "$(offered "$fixture/scan.json" Documents)" ] && ! grep -q 'stray.tmp' "$fixture/scan.json"; echo $?)
check "the rule naming Documents is refused with one line" \
  $(grep -qE "Rule 'Documents Cache' names (a protected folder|a link)" "$fixture/scan.err"; echo $?)
check "the rule naming the profile is refused with one line" \
  $(grep -q "Rule 'Profile Temp Files'.*protected" "$fixture/scan.err"; echo $?)
check "a malformed line is told by its number" $(grep -qE 'rules.ini: line 49: ' "$fixture/scan.err"; echo $?)
check "the scan deleted nothing" $([ "$(checksums)" = "$before" ]; echo $?)

# --- Usage errors --------------------------------------------------------------------------------
program_run --cli scan --rules "$fixture/no-such-rules.ini" >"$fixture/missing.txt" 2>&1; status=$?
check "a missing rules file is a usage error (2)" $([ $status -eq 2 ]; echo $?)

# A file that is no rules file at all: a few lines of it are told, the scan goes on.
head -c 65536 /dev/urandom | tr '\0' '\n' > "$fixture/garbage.ini"
spelled_garbage=$fixture/garbage.ini
[ $native -eq 1 ] && spelled_garbage="Z:${spelled_garbage//\//\\}"
program_run --cli scan --json --rules "$spelled_garbage" >"$fixture/garbage.json" 2>"$fixture/garbage.err"; status=$?
told=$(grep -c 'garbage.ini: ' "$fixture/garbage.err")
check "a file of noise is read past: the scan exits 0 and tells at most 21 lines of it ($told)" \
  $([ $status -eq 0 ] && [ "$told" -ge 1 ] && [ "$told" -le 21 ]; echo $?)

# --- The clean -----------------------------------------------------------------------------------
program_run --cli clean --yes --safety safe,recommended,caution --rules "$spelled_rules" >"$fixture/clean.txt" 2>&1; status=$?
check "the clean exits 0" $([ $status -eq 0 ]; echo $?)
check "the cache's files are gone, its history file and the cache folder stay" \
  $([ "$(cd "$local_dir/Discord/Cache" && find . -type f)" = "./Visited Links" ]; echo $?)
check "only the matching log went" $([ ! -e "$local_dir/SorvantaApp/logs/run.log" ] && [ -f "$local_dir/SorvantaApp/logs/notes.txt" ]; echo $?)
check "the dump went, the excluded one stays, and so does the folder holding it" \
  $([ ! -e "$roaming_dir/Tool/crash/first.dmp" ] && [ -f "$roaming_dir/Tool/crash/keep/second.dmp" ]; echo $?)
check "a REMOVESELF folder left empty is removed" $([ ! -e "$local_dir/OldTool/temp" ] && [ -d "$local_dir/OldTool" ]; echo $?)
removed='AppData/Local/Discord/Cache/data_1|AppData/Local/Discord/Cache/index/|AppData/Roaming/Mozilla/Firefox/Profiles/abc.default/startupCache.tmp|AppData/Local/SorvantaApp/logs/run.log|AppData/Roaming/Tool/crash/first.dmp|AppData/Local/OldTool/temp/|AppData/Local/npm-cache/'
[ $native -eq 1 ] && removed="$removed|AppData/Local/RegApp/Cache/"
check "every other file is as it was" \
  $([ "$(checksums)" = "$(printf '%s\n' "$before" | grep -vE "$removed")" ]; echo $?)

finish "$(cat "$fixture/scan.err" "$fixture/clean.txt")"
