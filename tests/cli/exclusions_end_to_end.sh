#!/usr/bin/env bash
# Exclusions through the real program, over a throwaway profile: "**" keeps what it matches at
# every depth, a root keeps everything, and (under Wine) a folder excluded by its long name stays
# when TEMP names it by its 8.3 short name. The report's "Kept N items" counts what stayed.
# Usage: exclusions_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
use_throwaway_profile
wine=0
[ ${#runner[@]} -eq 0 ] || wine=1

write_old() {
  mkdir -p "$(dirname "$1")"
  head -c "${2:-100}" /dev/zero > "$1"
}
files_below() { (cd "$1" && find . -type f | sort | tr '\n' ' '); }
# Every file below the folder with its content, to show a run changed none of them.
fingerprint() { (cd "$1" && find . -type f -exec sha1sum {} + | sort); }
# Dates everything below the folders a month back: what a program at work may need is spared.
age_all() { for folder in "$@"; do find "$folder" -mindepth 1 -exec touch -d '30 days ago' {} +; done; }
windows_path() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }
if [ $wine -eq 0 ]; then
  spelled_local=$local_dir
  sep=/
else
  spelled_local="C:\\users\\$(basename "$profile")\\AppData\\Local"
  sep=\\
fi

npm="$local_dir/npm-cache/_cacache"
make_fixture() {
  rm -rf "$local_dir/npm-cache" "$temp_dir"/* "$profile/Documents"
  write_old "$temp_dir/q/slot.sav"
  write_old "$temp_dir/a/b/slot.sav"
  write_old "$temp_dir/slot.sav"
  write_old "$temp_dir/a/b/junk.tmp" 3000
  write_old "$temp_dir/junk.log" 2000
  write_old "$npm/x/report.docx"
  write_old "$npm/x/y/z/report.docx"
  write_old "$npm/x/y/z/blob" 4000
  write_old "$npm/index-v5/ab/cd" 500
  age_all "$temp_dir" "$local_dir/npm-cache"
  mkdir -p "$profile/Documents"
  printf 'precious' > "$profile/Documents/keep.txt"
}

# --- "**/*.sav" keeps every save in Temp, at the top and at any depth ----------------------------
make_fixture
output=$(program_run --cli clean --yes --exclude '**/*.sav' 2>&1 | plain); status=${PIPESTATUS[0]}
check "a clean excluding **/*.sav exits 0" $([ "$status" -eq 0 ]; echo $?)
check "Temp keeps its three saves and nothing else" \
  $([ "$(files_below "$temp_dir")" = "./a/b/slot.sav ./q/slot.sav ./slot.sav " ]; echo $?)
check "the report counts the three saves it kept" \
  $(printf '%s' "$output" | grep -qF 'Kept 3 items excluded: User Temporary Files'; echo $?)

# --- A path glob with "**" in the middle keeps its documents at depth 1 and 3 --------------------
make_fixture
pattern="$spelled_local${sep}npm-cache${sep}**${sep}*.docx"
output=$(program_run --cli clean --yes --exclude "$pattern" 2>&1 | plain); status=${PIPESTATUS[0]}
check "a clean excluding $pattern exits 0" $([ "$status" -eq 0 ]; echo $?)
check "the npm cache keeps both documents, in their folders, and nothing else" \
  $([ "$(files_below "$local_dir/npm-cache")" = "./_cacache/x/report.docx ./_cacache/x/y/z/report.docx " ]; echo $?)
check "the report counts the two documents it kept" \
  $(printf '%s' "$output" | grep -qF 'Kept 2 items excluded: NPM Package Cache'; echo $?)

# --- A root keeps everything on it: nothing is offered, nothing deleted --------------------------
if [ $wine -eq 0 ]; then roots=(/ // /. /..); else roots=('C:\' 'C:' 'C:/' 'c:\.'); fi
for root in "${roots[@]}"; do
  make_fixture
  before=$(fingerprint "$profile")
  program_run --cli scan --json --exclude "$root" >"$fixture/root.json" 2>/dev/null; status=$?
  check "a scan excluding $root exits 0 and offers nothing" \
    $([ $status -eq 0 ] && [ "$(json "$fixture/root.json" "sum(len(c['targets']) for c in doc['categories'])")" = 0 ]; echo $?)
  output=$(program_run --cli clean --yes --exclude "$root" 2>&1 | plain)
  check "a clean excluding $root changes no file" $([ "$(fingerprint "$profile")" = "$before" ]; echo $?)
  check "... and says what it excluded as written" $(printf '%s' "$output" | grep -qF "Excluded: $root."; echo $?)
done

# --- A folder excluded by its long name, with TEMP its 8.3 spelling -------------------------------
if [ $wine -eq 1 ]; then
  scratch="$WINEPREFIX/drive_c/Scratch Area Long/Temp"
  write_old "$scratch/keepL/k.txt"
  write_old "$scratch/old/junk.tmp" 700
  age_all "$scratch"
  # Wine's own 8.3 name of the long folder (its names are hashed, and cmd's %~s does not give them).
  short='C:\SCRA~N1P'
  printf '@if exist "%s\\Temp\\keepL\\k.txt" (echo known) else (echo unknown)\r\n' "$short" > "$fixture/short-name.bat"
  known=$("${runner[@]}" cmd /c "$(windows_path "$fixture/short-name.bat")" 2>/dev/null | tr -d '\r')
  check "Wine knows $short as the long folder" $([ "$known" = known ]; echo $?)
  exe=$program
  [ ! -f "${program%.exe}.com" ] || exe="${program%.exe}.com"
  printf '@echo off\r\nset "TEMP=%s\\Temp"\r\nset "TMP=%s\\Temp"\r\n"%s" --cli clean --yes --exclude "C:\\Scratch Area Long\\Temp\\keepL"\r\nexit /b %%ERRORLEVEL%%\r\n' \
    "$short" "$short" "$(windows_path "$exe")" > "$fixture/short.bat"
  output=$("${runner[@]}" cmd /c "$(windows_path "$fixture/short.bat")" 2>&1 | plain); status=${PIPESTATUS[0]}
  check "the clean with TEMP=$short\\Temp exits 0" $([ "$status" -eq 0 ]; echo $?)
  check "keepL\\k.txt stays and the old session went" $([ "$(files_below "$scratch")" = "./keepL/k.txt " ]; echo $?)
  check "the report counts the folder it kept" $(printf '%s' "$output" | grep -qF 'Kept 1 item excluded: User Temporary Files'; echo $?)
else
  # Natively the other spelling is a link above TEMP: the folder excluded by its real path stays.
  scratch="$fixture/Scratch Area Long/Temp"
  write_old "$scratch/keepL/k.txt"
  write_old "$scratch/old/junk.tmp" 700
  age_all "$scratch"
  ln -s "$fixture/Scratch Area Long" "$fixture/scratch-link"
  output=$(TEMP="$fixture/scratch-link/Temp" program_run --cli clean --yes --exclude "$scratch/keepL" 2>&1 | plain); status=${PIPESTATUS[0]}
  check "the clean with TEMP through a link exits 0" $([ "$status" -eq 0 ]; echo $?)
  check "keepL/k.txt stays and the old session went" $([ "$(files_below "$scratch")" = "./keepL/k.txt " ]; echo $?)
  check "the report counts the folder it kept" $(printf '%s' "$output" | grep -qF 'Kept 1 item excluded: User Temporary Files'; echo $?)
fi
check "the user's documents are untouched" $([ "$(cat "$profile/Documents/keep.txt")" = precious ]; echo $?)

finish "$output"
