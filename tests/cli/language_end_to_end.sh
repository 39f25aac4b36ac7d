#!/usr/bin/env bash
# The terminal in the user's language, end to end, in a throwaway profile: --lang de prints the
# German table with German sizes ("1,2 GB"), SORVANTA_LANG does the same, --json is byte for byte
# the same in every language, an unknown code is a usage error naming the languages, and a
# damaged catalogue leaves English with one line on standard error.
# Usage: language_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh" "$@"
use_throwaway_profile

# 1.2 GB of crash dumps, sparse, older than a day.
mkdir -p "$local_dir/CrashDumps"
truncate -s 1288490189 "$local_dir/CrashDumps/app.dmp"
touch -d '3 days ago' "$local_dir/CrashDumps/app.dmp"
sentinel="$fixture/sentinel"
mkdir -p "$sentinel" && echo keep > "$sentinel/file.txt"

run() { "${runner[@]}" "$program" "$@" 2>"$fixture/stderr"; }

# A build without Qt has no catalogues and speaks English: there only what holds in every
# language is checked.
catalogues="$(dirname "$program")/translations"
translated=0
[ -f "$catalogues/sorvanta_de.qm" ] && [ -f "$catalogues/sorvanta_ar.qm" ] && translated=1

german=$(run --lang de --cli scan --color never)
if [ $translated -eq 1 ]; then
check "--lang de prints the German table" $(grep -q 'Kategorie' <<<"$german" && grep -q 'Freizugebende Größe' <<<"$german"; echo $?)
check "the German table names the category in German" $(grep -q 'Systemdatenmüll' <<<"$german"; echo $?)
check "sizes are written the German way" $(grep -q '1,2 GB' <<<"$german"; echo $?)
check "no English heading is left" $(! grep -q 'Reclaimable Size' <<<"$german"; echo $?)
from_environment=$(SORVANTA_LANG=de run --cli scan --color never)
check "SORVANTA_LANG=de gives the same German table" $(grep -q 'Freizugebende Größe' <<<"$from_environment"; echo $?)
arabic=$(run --lang ar --cli scan --color never)
check "--lang ar prints the Arabic table" $(grep -q 'الفئة' <<<"$arabic"; echo $?)
english=$(run --lang en --cli scan --color never)
check "--lang en keeps the English source texts" $(grep -q 'Reclaimable Size' <<<"$english" && grep -q '1.2 GB' <<<"$english"; echo $?)
else
  check "without catalogues --lang de speaks English" $(grep -q 'Reclaimable Size' <<<"$german"; echo $?)
fi

# The JSON documents: the same bytes whatever the language (the elapsed time aside).
for code in en de ar; do
  run --lang "$code" --cli scan --json | python3 -c "import json,sys; d=json.load(sys.stdin); d.pop('elapsed_seconds',None); print(json.dumps(d, sort_keys=True))" > "$fixture/scan_$code.json"
  run --lang "$code" --cli clean --dry-run --json | python3 -c "import json,sys; d=json.load(sys.stdin); d.pop('elapsed_seconds',None); print(json.dumps(d, sort_keys=True))" > "$fixture/clean_$code.json"
done
check "--json scan is the same in English, German and Arabic" $(cmp -s "$fixture/scan_en.json" "$fixture/scan_de.json" && cmp -s "$fixture/scan_en.json" "$fixture/scan_ar.json"; echo $?)
check "--json dry-run clean is the same in every language" $(cmp -s "$fixture/clean_en.json" "$fixture/clean_de.json" && cmp -s "$fixture/clean_en.json" "$fixture/clean_ar.json"; echo $?)
check "the JSON keeps the English names" $(grep -q 'Windows Crash Dumps' "$fixture/scan_de.json"; echo $?)

run --lang xx --cli scan >/dev/null
status=$?
check "an unknown --lang is a usage error" $([ $status -eq 2 ]; echo $?)
check "the usage error names the shipped languages" $(grep -q "unknown language 'xx'; the languages are: en, de" "$fixture/stderr"; echo $?)
SORVANTA_LANG=xx run --cli scan >/dev/null
status=$?
check "an unknown SORVANTA_LANG is a usage error" $([ $status -eq 2 ] && grep -q 'SORVANTA_LANG' "$fixture/stderr"; echo $?)

# A copy of the program whose German catalogue is damaged: English, and one line saying why.
if [ ${#runner[@]} -eq 0 ] && [ $translated -eq 1 ]; then
  copy="$fixture/copy"
  mkdir -p "$copy/translations"
  cp "$program" "$copy/"
  head -c 100 /dev/urandom > "$copy/translations/sorvanta_de.qm"
  damaged=$("$copy/$(basename "$program")" --lang de --cli scan --color never 2>"$fixture/stderr")
  status=$?
  check "a damaged catalogue still scans" $([ $status -eq 0 ]; echo $?)
  check "a damaged catalogue leaves English" $(grep -q 'Reclaimable Size' <<<"$damaged"; echo $?)
  check "a damaged catalogue is said in one line" $([ "$(grep -c 'could not be read; continuing in English' "$fixture/stderr")" = 1 ]; echo $?)
  rm "$copy/translations/sorvanta_de.qm"
  missing=$("$copy/$(basename "$program")" --lang de --cli scan --color never 2>"$fixture/stderr")
  check "a missing catalogue leaves English with one line" $(grep -q 'Reclaimable Size' <<<"$missing" && [ "$(wc -l < "$fixture/stderr")" = 1 ]; echo $?)
fi

check "the dry runs left the dump in place" $([ -f "$local_dir/CrashDumps/app.dmp" ]; echo $?)
check "the sentinel is untouched" $([ "$(cat "$sentinel/file.txt")" = keep ]; echo $?)
finish "$german"
