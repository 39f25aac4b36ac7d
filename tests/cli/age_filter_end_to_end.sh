#!/usr/bin/env bash
# The age limit and the exclusions through the real program, over a throwaway profile whose files
# are dated back: a scan offers exactly the old files, a clean removes exactly them and keeps the
# newer and the excluded files in their folders. On the Windows lane the clean is the command a
# scheduled task runs, quoted as Task Scheduler passes it, through cmd.
# Usage: age_filter_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
use_throwaway_profile
native=0
[ ${#runner[@]} -eq 0 ] || native=1

# write_aged <file> <bytes> <age>: a file whose content last changed that long ago ("30 days").
write_aged() {
  mkdir -p "$(dirname "$1")"
  head -c "$2" /dev/zero > "$1"
  touch -d "$3 ago" "$1"
}
# The size of a target in the scan document by the end of its path, or "none" when not offered.
target_size() {
  json "$1" "next((t['size_bytes'] for c in doc['categories'] for t in c['targets'] if t['path'].replace(chr(92), '/').endswith('$2')), 'none')"
}
files_below() { (cd "$1" && find . -type f | sort | tr '\n' ' '); }
# How the program spells a folder of the fixture's profile.
if [ $native -eq 0 ]; then
  spelled_local=$local_dir
else
  spelled_local="C:\\users\\$(basename "$profile")\\AppData\\Local"
fi

npm="$local_dir/npm-cache/_cacache/content"
make_fixture() {
  rm -rf "$local_dir/npm-cache" "$temp_dir"/* "$profile/Documents"
  write_aged "$npm/aa/old" 3000 "30 days"
  write_aged "$npm/bb/new" 1000 "2 days"
  write_aged "$npm/bb/old" 400 "30 days"
  write_aged "$npm/cc/old" 2000 "30 days"
  write_aged "$temp_dir/oldsession/a.tmp" 4000 "10 days"
  write_aged "$temp_dir/three-days.log" 700 "3 days"
  write_aged "$temp_dir/keepme/important.dat" 900 "10 days"
  # A folder's own time tells whether a program is at work in it: these are old sessions.
  find "$temp_dir" -mindepth 1 -type d -exec touch -d '10 days ago' {} +
  head -c 5 /dev/zero > "$temp_dir/fresh.tmp"
  mkdir -p "$profile/Documents"
  printf 'precious' > "$profile/Documents/keep.txt"
}

make_fixture
documents_before=$(files_below "$profile/Documents"; sha1sum "$profile/Documents/keep.txt")

# --- The scan measures what the filtered clean removes -----------------------------------------
program_run --cli scan --json --older-than 7d --exclude keepme >"$fixture/scan.json" 2>"$fixture/scan.err"; status=$?
check "a filtered --json scan exits 0" $([ $status -eq 0 ]; echo $?)
check "the npm cache is offered at the size of its old files alone (3000 + 400 + 2000)" \
  $([ "$(target_size "$fixture/scan.json" npm-cache)" = 5400 ]; echo $?)
check "Temp is offered at its old session alone: the 3-day log, the excluded folder and the fresh file stay out" \
  $([ "$(target_size "$fixture/scan.json" "$(basename "$temp_dir")")" = 4000 ]; echo $?)
check "the document carries the filter" $([ "$(json "$fixture/scan.json" "doc['filter']")" = \
  "{'older_than': '7d', 'older_than_seconds': 604800, 'exclude': ['keepme']}" ]; echo $?)
program_run --cli scan --json >"$fixture/plain.json" 2>/dev/null
check "without a filter the document says so and the npm cache counts every file" \
  $([ "$(json "$fixture/plain.json" "doc['filter']")" = None ] && [ "$(target_size "$fixture/plain.json" npm-cache)" = 6400 ]; echo $?)
table=$(program_run --cli scan --older-than 7d --exclude keepme 2>&1 | plain)
check "the table says which files are offered" $(printf '%s' "$table" | grep -qF 'Only files changed more than 7d ago are offered.'; echo $?)
check "... and what is excluded" $(printf '%s' "$table" | grep -qF 'Excluded: keepme.'; echo $?)

# --- Exclusions by path, without regard to case on Windows ---------------------------------------
excluded=$spelled_local\\npm-cache
[ $native -eq 0 ] && excluded=$spelled_local/npm-cache/ || excluded=${excluded^^}
program_run --cli scan --json --exclude "$excluded" >"$fixture/excluded.json" 2>/dev/null
check "a target below an excluded path is not offered ($excluded)" \
  $([ "$(target_size "$fixture/excluded.json" npm-cache)" = none ]; echo $?)

# --- Usage errors --------------------------------------------------------------------------------
for bad in 7x 0d 1.5d ""; do
  program_run --cli scan --older-than "$bad" >"$fixture/bad.txt" 2>&1; status=$?
  check "--older-than '$bad' is a usage error (2) saying what an age is" \
    $([ $status -eq 2 ] && grep -qE 'not an age|an age runs' "$fixture/bad.txt"; echo $?)
done
program_run --cli scan --exclude relative/folder >"$fixture/bad.txt" 2>&1; status=$?
check "a relative --exclude path is a usage error (2)" $([ $status -eq 2 ] && grep -qF 'absolute' "$fixture/bad.txt"; echo $?)
check "... and nothing was deleted" $([ -f "$npm/aa/old" ] && [ -f "$temp_dir/oldsession/a.tmp" ]; echo $?)

# --- The clean removes exactly the old files ----------------------------------------------------
if [ $native -eq 0 ]; then
  output=$(program_run --cli clean --yes --older-than 7d --exclude keepme 2>&1 | plain); status=${PIPESTATUS[0]}
else
  # What a weekly task runs: schtasks /create ... /tr "\"%LOCALAPPDATA%\Programs\Sorvanta Studio\sorvanta.com\"
  # --cli clean --yes --older-than 7d --exclude keepme". Task Scheduler hands the line to Windows
  # with the variable expanded; cmd does the same here.
  installed="$local_dir/Programs/Sorvanta Studio"
  mkdir -p "$installed"
  cp "$program" "$installed/sorvanta.com"
  printf '@"%%LOCALAPPDATA%%\\Programs\\Sorvanta Studio\\sorvanta.com" --cli clean --yes --older-than 7d --exclude keepme\r\n' \
    > "$fixture/task.bat"
  output=$("${runner[@]}" cmd /c "Z:${fixture//\//\\}\\task.bat" 2>&1 | plain); status=${PIPESTATUS[0]}
fi
check "the filtered clean exits 0" $([ "$status" -eq 0 ]; echo $?)
check "it reports the bytes of the old files alone" $(printf '%s' "$output" | grep -qF 'Reclaimed 9.18 KB of disk space.'; echo $?)
check "it says what the filter kept in each target" $(printf '%s' "$output" | grep -qF 'Kept 1 item changed in the last 7d or excluded: NPM Package Cache' \
  && printf '%s' "$output" | grep -qF 'Kept 2 items changed in the last 7d or excluded: User Temporary Files'; echo $?)
check "the npm cache keeps its newer file, in its folder, and nothing else" \
  $([ "$(files_below "$local_dir/npm-cache")" = "./_cacache/content/bb/new " ]; echo $?)
check "the folders that held only old files are gone" $([ ! -e "$npm/aa" ] && [ ! -e "$npm/cc" ] && [ ! -e "$temp_dir/oldsession" ]; echo $?)
check "Temp keeps the newer, the excluded and the fresh files" \
  $([ "$(files_below "$temp_dir")" = "./fresh.tmp ./keepme/important.dat ./three-days.log " ]; echo $?)
check "the user's documents are untouched" $([ "$(files_below "$profile/Documents"; sha1sum "$profile/Documents/keep.txt")" = "$documents_before" ]; echo $?)

finish "$output"
