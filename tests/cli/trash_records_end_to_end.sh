#!/usr/bin/env bash
# The Trash row of a Linux home through the real program, over a throwaway home whose Trash GLib's
# gio filled: a clean that keeps a file in the Trash (an exclusion, the age limit) keeps its
# .trashinfo too, without which no desktop can put the file back, and takes what the scan measured.
# The home's own documents, outside the Trash, stay byte for byte.
# Linux lane only: a Windows build scans the Windows catalogue whatever the environment holds.
# Usage: trash_records_end_to_end.sh <program> <fixture dir>
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
if ! command -v gio >/dev/null 2>&1; then
  echo "skip - gio is missing (scripts/setup installs libglib2.0-bin)"
  exit 77
fi

home="$fixture/home/tester"
unset USERPROFILE LOCALAPPDATA APPDATA TEMP SystemRoot XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
export HOME="$home" TMPDIR="$fixture/tmp"
mkdir -p "$TMPDIR"
trash="$home/.local/share/Trash"
thrown="$home/Desktop"

write_aged() {
  mkdir -p "$(dirname "$1")"
  head -c "$2" /dev/urandom > "$1"
  touch -d "$3 ago" "$1"
}
files_below() { (cd "$1" 2>/dev/null && find . -type f | sort | tr '\n' ' '); }
sums_of_documents() { (cd "$home/Documents" && find . -type f -exec sha1sum {} + | sort); }
trash_size() {
  json "$1" "[t['size_bytes'] for c in doc['categories'] for t in c['targets'] if t['id'].startswith('sys_trash')]"
}

# Three things thrown away a month ago, one a folder holding a file changed two days ago.
make_fixture() {
  rm -rf "$trash" "$thrown" "$home/Documents"
  write_aged "$thrown/old-report.odt" 1000 "30 days"
  write_aged "$thrown/photo.jpg" 500 "30 days"
  write_aged "$thrown/notes/sub/a.txt" 300 "30 days"
  write_aged "$thrown/notes/sub/b.txt" 200 "2 days"
  (cd "$thrown" && gio trash old-report.odt photo.jpg notes)
  touch -d '30 days ago' "$trash"/info/*.trashinfo
  write_aged "$home/Documents/letter.odt" 4000 "30 days"
  write_aged "$home/Documents/old-report.odt" 800 "30 days"
}

make_fixture
check "gio put the three in the Trash with their records" $([ "$(files_below "$trash")" = \
  "./files/notes/sub/a.txt ./files/notes/sub/b.txt ./files/old-report.odt ./files/photo.jpg ./info/notes.trashinfo ./info/old-report.odt.trashinfo ./info/photo.jpg.trashinfo " ]; echo $?)
documents=$(sums_of_documents)
record_bytes=$(stat -c %s "$trash/info/old-report.odt.trashinfo")
all_bytes=$(find "$trash" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')

# --- An exclusion: the file and its record stay, the rest goes ------------------------------------
program_run --cli scan --json --category system --exclude old-report.odt >"$fixture/scan.json" 2>"$fixture/scan.err"
check "the scan offers the Trash less the excluded file and its record" \
  $([ "$(trash_size "$fixture/scan.json")" = "[$((all_bytes - 1000 - record_bytes))]" ]; echo $?)
program_run --cli clean --yes --json --category system --safety caution --exclude old-report.odt \
  >"$fixture/clean.json" 2>"$fixture/clean.err"; status=$?
check "the clean exits 0" $([ $status -eq 0 ]; echo $?)
check "the excluded file stays in the Trash with its record, and nothing else does" \
  $([ "$(files_below "$trash")" = "./files/old-report.odt ./info/old-report.odt.trashinfo " ]; echo $?)
check "the record still names where the file came from" \
  $(grep -qxF "Path=$thrown/old-report.odt" "$trash/info/old-report.odt.trashinfo"; echo $?)
check "the clean freed what the scan offered" \
  $([ "[$(json "$fixture/clean.json" "doc['freed_bytes']")]" = "$(trash_size "$fixture/scan.json")" ]; echo $?)
check "the home's documents are untouched" $([ "$(sums_of_documents)" = "$documents" ]; echo $?)

# --- The age limit: a recent file in a thrown-away folder keeps the folder's record -------------
make_fixture
documents=$(sums_of_documents)
program_run --cli scan --json --category system --older-than 7d >"$fixture/scan.json" 2>"$fixture/scan.err"
output=$(program_run --cli clean --yes --category system --safety caution --older-than 7d 2>&1 | plain); status=${PIPESTATUS[0]}
check "the clean with an age limit exits 0" $([ $status -eq 0 ]; echo $?)
check "the recent file stays in its folder in the Trash with the folder's record, and nothing else does" \
  $([ "$(files_below "$trash")" = "./files/notes/sub/b.txt ./info/notes.trashinfo " ]; echo $?)
check "the scan offered the Trash less the recent file and its folder's record" \
  $([ "$(trash_size "$fixture/scan.json")" = "[$((all_bytes - 200 - $(stat -c %s "$trash/info/notes.trashinfo")))]" ]; echo $?)
check "the report says the filter kept one item of the Trash" \
  $(printf '%s' "$output" | grep -qF 'Kept 1 item changed in the last 7d: Trash'; echo $?)
check "the home's documents are untouched" $([ "$(sums_of_documents)" = "$documents" ]; echo $?)

# --- Nothing asked: the Trash is emptied, records and all, and kept ---------------------------------
make_fixture
documents=$(sums_of_documents)
program_run --cli clean --yes --category system --safety caution >/dev/null 2>&1
check "a plain clean empties the Trash and keeps its folder" $([ -d "$trash" ] && [ -z "$(files_below "$trash")" ]; echo $?)
check "the home's documents are untouched" $([ "$(sums_of_documents)" = "$documents" ]; echo $?)

finish "$output"
