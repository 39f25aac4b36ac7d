#!/usr/bin/env bash
# The real program's Recycle Bin row under Wine, in a throwaway prefix whose C:\$Recycle.Bin holds
# the user's own folder beside the folders of two other accounts: the scan offers the user's
# folder alone, and a clean empties it, keeps it, and leaves the others' files as they were.
# Usage: recycle_bin_end_to_end.sh <sorvanta.exe> <fixture dir> <runner...>
set -uo pipefail
source "$(dirname "$0")/../../cli/end_to_end_lib.sh"
use_throwaway_profile

# The account's SID as the prefix's registry lists it beside the profile folder.
user=$(basename "$profile")
sid=$("${runner[@]}" reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\ProfileList' /s 2>/dev/null |
  tr -d '\r' | awk -v user="$user" '
    /^HKEY/ { key = $0 }
    /ProfileImagePath/ && index($0, "\\" user) { count = split(key, parts, "\\"); print parts[count]; exit }')
check "the prefix lists the user's SID ($sid)" $([[ $sid == S-1-5-* ]]; echo $?)

bin="$WINEPREFIX/drive_c/\$Recycle.Bin"
others=("$bin/S-1-5-21-1004336348-1177238915-682003330-1002/\$RB7Q1AA.jpg" "$bin/S-1-5-18/\$RC0FFEE.log")
mkdir -p "$bin/$sid"
head -c 4000 /dev/urandom >"$bin/$sid/\$RX4K2QZ.docx"
head -c 100 /dev/urandom >"$bin/$sid/\$IX4K2QZ.docx"
for file in "${others[@]}"; do
  mkdir -p "$(dirname "$file")"
  head -c 9000 /dev/urandom >"$file"
done
sums=$(sha256sum "${others[@]}")

bins="[t for c in doc['categories'] for t in c['targets'] if t['name'] == 'Recycle Bin']"

"${runner[@]}" "$program" --cli scan --json --category system >"$fixture/scan.json" 2>"$fixture/scan.err"
check "the scan offers one Recycle Bin target" $([ "$(json "$fixture/scan.json" "len($bins)")" = 1 ]; echo $?)
check "it is the user's own folder" \
  $([ "$(json "$fixture/scan.json" "$bins[0]['path']")" = "C:\\\$Recycle.Bin\\$sid" ]; echo $?)
check "it measures the user's files alone" $([ "$(json "$fixture/scan.json" "$bins[0]['size_bytes']")" = 4100 ]; echo $?)

# An item kept by an exclusion keeps its record, without which Explorer cannot put it back.
head -c 3000 /dev/urandom >"$bin/$sid/\$RKEEP01.odt"
head -c 100 /dev/urandom >"$bin/$sid/\$IKEEP01.odt"
kept_sums=$(sha256sum "$bin/$sid/\$RKEEP01.odt" "$bin/$sid/\$IKEEP01.odt")
"${runner[@]}" "$program" --cli clean --yes --category system --exclude '$RKEEP01.odt' >"$fixture/kept.txt" 2>&1; status=$?
check "the clean with an exclusion exits 0" $([ $status -eq 0 ]; echo $?)
check "the excluded item and its record stay, and nothing else of the user's" \
  $([ "$(ls -A "$bin/$sid" | sort | tr '\n' ' ')" = '$IKEEP01.odt $RKEEP01.odt ' ]; echo $?)
check "... byte for byte" $(printf '%s\n' "$kept_sums" | sha256sum --check --quiet >/dev/null; echo $?)
rm -f "$bin/$sid/\$RKEEP01.odt" "$bin/$sid/\$IKEEP01.odt"
head -c 4000 /dev/urandom >"$bin/$sid/\$RX4K2QZ.docx"
head -c 100 /dev/urandom >"$bin/$sid/\$IX4K2QZ.docx"

"${runner[@]}" "$program" --cli clean --yes --category system >"$fixture/clean.txt" 2>&1; status=$?
check "the clean exits 0" $([ $status -eq 0 ]; echo $?)
check "the user's folder is emptied and kept" \
  $([ -d "$bin/$sid" ] && [ -z "$(ls -A "$bin/$sid")" ]; echo $?)
check "the other accounts' files are untouched" $(printf '%s\n' "$sums" | sha256sum --check --quiet >/dev/null; echo $?)

finish "$(cat "$fixture/scan.err" "$fixture/kept.txt" "$fixture/clean.txt" 2>/dev/null)"
