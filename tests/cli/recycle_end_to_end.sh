#!/usr/bin/env bash
# The Recycle Bin through the real program, over a throwaway profile and a throwaway home: a
# clean with --recycle puts the Recommended and Caution targets in the bin, where the desktop can
# put them back from, and deletes the Safe ones; a bin that cannot take them leaves them in place. Natively the bin is the XDG trash of
# XDG_DATA_HOME; under Wine it is the Unix trash of the home Wine was started with.
# Usage: recycle_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
native=0
[ ${#runner[@]} -eq 0 ] || native=1
# Nothing of this run may reach the trash of whoever runs it.
export HOME="$fixture/home"
mkdir -p "$HOME"
if [ $native -eq 0 ]; then
  use_throwaway_profile
  export XDG_DATA_HOME="$fixture/data"
  trash="$XDG_DATA_HOME/Trash"
else
  unset XDG_DATA_HOME
  use_throwaway_profile
  trash="$HOME/.local/share/Trash"
  # Drive Z: is the host's root, and the Recycle Bin row looks at every fixed drive: a $Recycle.Bin
  # some other program left there would join the scan, and the clean would empty it. As a share,
  # the prefix's Z: still reaches the program and the fixture but holds no bin of this run's.
  "${runner[@]}" reg add 'HKLM\Software\Wine\Drives' /v z: /d network /f >/dev/null 2>&1
  wineserver -w
fi

files_below() { (cd "$1" 2>/dev/null && find . -type f | sort | tr '\n' ' '); }
# The original path a trash record names, decoded, with "/" between names.
recorded_path() {
  python3 -c "import sys, urllib.parse
for line in open(sys.argv[1], encoding='utf-8'):
    if line.startswith('Path='):
        print(urllib.parse.unquote(line[5:].strip()).replace(chr(92), '/'))" "$1"
}

code_cache="$roaming_dir/Code/Cache"
workspaces="$roaming_dir/Code/User/workspaceStorage"
make_fixture() {
  rm -rf "$local_dir/npm-cache" "$roaming_dir/Code" "$temp_dir"/* "$trash" "$profile/Documents"
  mkdir -p "$local_dir/npm-cache/_cacache" "$code_cache" "$workspaces/0f3a" "$temp_dir/session" "$profile/Documents"
  head -c 3000 /dev/zero > "$local_dir/npm-cache/_cacache/index"
  head -c 2000 /dev/zero > "$code_cache/data_1"
  head -c 700 /dev/zero > "$workspaces/0f3a/state.vscdb"
  head -c 5000 /dev/zero > "$temp_dir/session/old.tmp"
  printf 'precious' > "$profile/Documents/keep.txt"
  # Past the day in which what is written in Temp counts as in use.
  find "$temp_dir" -mindepth 1 -exec touch -h -d '2 days ago' {} +
}

make_fixture
output=$(program_run --cli clean --yes --recycle --safety safe,recommended,caution 2>&1 | plain); status=${PIPESTATUS[0]}
check "a clean with --recycle exits 0" $([ "$status" -eq 0 ]; echo $?)
check "it says it cleans to the Recycle Bin" $(printf '%s' "$output" | grep -qF 'Executing CLEANUP TO THE RECYCLE BIN...'; echo $?)
check "the Recommended and the Caution targets are in the bin with their files" \
  $([ "$(files_below "$trash/files")" = "./Cache/data_1 ./workspaceStorage/0f3a/state.vscdb " ]; echo $?)
# Wine records the path through the prefix's drive link (dosdevices/c:): the same folder.
same_place() { [ "$(realpath "$(dirname "$1")")/$(basename "$1")" = "$(realpath "$(dirname "$2")")/$(basename "$2")" ]; }
check "each has a record naming where it was" $(same_place "$(recorded_path "$trash/info/Cache.trashinfo")" "$code_cache"; echo $?)
check "... and a deletion date" $(grep -qE '^DeletionDate=[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}' "$trash/info/workspaceStorage.trashinfo"; echo $?)
check "they are gone from the profile" $([ ! -e "$code_cache" ] && [ ! -e "$workspaces" ]; echo $?)
check "the Safe targets are deleted, not recycled" \
  $([ ! -e "$local_dir/npm-cache" ] && [ -z "$(ls -A "$temp_dir")" ] && ! ls "$trash/files" | grep -qvE '^(Cache|workspaceStorage)$'; echo $?)
check "the summary says what went to the bin and that it still takes its space" \
  $(printf '%s' "$output" | grep -qF 'Moved 2 targets (2.64 KB) to the Recycle Bin; they take their space until the bin is emptied.'; echo $?)
check "... and counts only the deleted bytes as reclaimed" $(printf '%s' "$output" | grep -qF 'Reclaimed 7.81 KB of disk space.'; echo $?)
check "the user's documents are untouched" $([ "$(cat "$profile/Documents/keep.txt")" = precious ]; echo $?)

# --- The document says the same --------------------------------------------------------------------
make_fixture
program_run --cli clean --yes --recycle --safety safe,recommended,caution --json >"$fixture/clean.json" 2>"$fixture/clean.err"; status=$?
check "a --json clean with --recycle exits 0" $([ $status -eq 0 ]; echo $?)
check "it names the recycled targets and their bytes apart from the freed ones" \
  $([ "$(json "$fixture/clean.json" "(sorted(doc['recycled']), doc['recycled_bytes'], doc['freed_bytes'], doc['not_recycled'])")" = \
    "(['VS Code Workspace Storage & Cache (Cache)', 'VS Code Workspace Storage & Cache (workspaceStorage)'], 2700, 8000, [])" ]; echo $?)
check "each recycled target's outcome says so" \
  $([ "$(json "$fixture/clean.json" "sorted(t['outcome'] for t in doc['targets'])")" = "['recycled', 'recycled', 'removed', 'removed']" ]; echo $?)

# --- A Trash that cannot be written: the bin's targets stay, none is destroyed ------------------------
make_fixture
mkdir -p "$(dirname "$trash")"
printf 'a file where the Trash should be' > "$trash"
sums_before=$(cd "$roaming_dir/Code" && find . -type f -exec sha1sum {} + | sort)
output=$(program_run --cli clean --yes --recycle --safety safe,recommended,caution 2>&1 | plain); status=${PIPESTATUS[0]}
check "a clean whose bin cannot be written exits 1" $([ "$status" -eq 1 ]; echo $?)
check "every target for the bin is still in place, byte for byte" \
  $([ "$(cd "$roaming_dir/Code" && find . -type f -exec sha1sum {} + | sort)" = "$sums_before" ]; echo $?)
# Wine's shell says only that it failed; natively the Trash's state is known.
reason='the Recycle Bin cannot be written.'
[ $native -eq 0 ] || reason='the Recycle Bin refused it.'
for name in Cache workspaceStorage; do
  check "the skipped line says $name was left in place and why" \
    $(printf '%s' "$output" | grep -qF "Could not move VS Code Workspace Storage & Cache ($name) to the Recycle Bin; left it in place: $reason"; echo $?)
done
check "the summary counts them as skipped" $(printf '%s' "$output" | grep -qF 'Not everything was cleaned: 2 targets skipped, 0 errors.'; echo $?)
check "nothing is said to be deleted permanently" $(! printf '%s' "$output" | grep -qi 'permanently'; echo $?)
check "the Safe targets are deleted as always" $([ ! -e "$local_dir/npm-cache" ] && [ -z "$(ls -A "$temp_dir")" ]; echo $?)
check "what holds the Trash's place is untouched" $([ "$(cat "$trash")" = 'a file where the Trash should be' ]; echo $?)
check "the user's documents are untouched" $([ "$(cat "$profile/Documents/keep.txt")" = precious ]; echo $?)
rm -f "$trash"

# --- A dropped executable in Temp is its own row's: it goes to the bin, Temp is deleted around it --
make_fixture
head -c 4096 /dev/urandom > "$temp_dir/installer_x.exe"
touch -d '2 days ago' "$temp_dir/installer_x.exe"
exe_sum=$(sha1sum < "$temp_dir/installer_x.exe")
program_run --cli scan --json >"$fixture/scan.json" 2>/dev/null
check "the scan's totals are the plain sums of its targets" $([ "$(json "$fixture/scan.json" \
  "doc['total_size_bytes'] == sum(c['total_size_bytes'] for c in doc['categories']) == sum(t['size_bytes'] for c in doc['categories'] for t in c['targets'])")" = True ]; echo $?)
check "... Temp's size leaving out the executable" $([ "$(json "$fixture/scan.json" \
  "[t['size_bytes'] for c in doc['categories'] for t in c['targets'] if t['id'].startswith('sys_user_temp')]")" = "[5000]" ]; echo $?)
output=$(program_run --cli clean --yes --recycle --safety safe,recommended,caution 2>&1 | plain); status=${PIPESTATUS[0]}
check "a clean with the executable in Temp exits 0" $([ "$status" -eq 0 ]; echo $?)
check "the executable is in the bin, byte for byte" \
  $([ "$(sha1sum < "$trash/files/installer_x.exe")" = "$exe_sum" ] && [ -f "$trash/info/installer_x.exe.trashinfo" ]; echo $?)
check "the rest of Temp is deleted" $([ -z "$(ls -A "$temp_dir")" ] && [ ! -e "$trash/files/session" ]; echo $?)
check "nothing is deleted permanently" $(! printf '%s' "$output" | grep -qi 'permanently'; echo $?)

# --- Without --recycle nothing goes to the bin --------------------------------------------------------
make_fixture
program_run --cli clean --yes --safety safe,recommended,caution >/dev/null 2>&1
check "a clean without --recycle deletes everything and leaves the bin alone" \
  $([ ! -e "$code_cache" ] && [ ! -e "$workspaces" ] && [ -z "$(files_below "$trash")" ]; echo $?)

finish "$output"
