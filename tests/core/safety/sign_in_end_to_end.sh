#!/usr/bin/env bash
# Folders in Temp that commands started at sign-in run from, through the real program under Wine:
# Run values written with reg.exe name each folder in another spelling (its 8.3 name as Wine makes
# it, quoted, with arguments, with "/", through %TEMP%, in another case, as \\?\, with trailing
# blanks), and a default clean keeps every one of them while it empties the rest of Temp.
# Windows lane only: natively no command is started at sign-in.
# Usage: sign_in_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/../../cli/end_to_end_lib.sh"
if [ ${#runner[@]} -eq 0 ]; then
  echo "skip - the Run lists are Windows'"
  exit 77
fi
use_throwaway_profile
user=$(basename "$profile")
temp="C:\\users\\$user\\Temp"

folders=("Long Named Folder" "Quoted Tray Helper" "Agent With Arguments" "Forward Slash Tool"
  "Variable Spelled Tool" "Other Case Updater" "Device Path Service" "Trailing Blank Tool")
for folder in "${folders[@]}" "Old Session Folder"; do
  mkdir -p "$temp_dir/$folder"
  head -c 1000 /dev/zero > "$temp_dir/$folder/tool.exe"
done
# Beside the executable, which the dropped-executable row takes for itself, a file only the
# temporary-files row offers: that row stays in the table to say what it kept.
head -c 500 /dev/zero > "$temp_dir/old-session.tmp"
find "$temp_dir" -mindepth 1 -exec touch -d '10 days ago' {} +
sums_before=$(cd "$temp_dir" && find "${folders[@]}" -type f -exec sha1sum {} + | sort)

# The 8.3 names Wine gave the folders, as dir /x lists them.
listing=$("${runner[@]}" cmd /c dir /x "$temp" 2>/dev/null | tr -d '\r')
short() { printf '%s\n' "$listing" | sed -nE "s/^.*<DIR> +([^ ]+~[^ ]+) +$1\$/\\1/p"; }
for folder in "${folders[@]}"; do
  check "Wine made an 8.3 name for \"$folder\" ($(short "$folder"))" $(short "$folder" | grep -q '~'; echo $?)
done

run_values=(
  "$temp\\$(short "Long Named Folder")\\tool.exe"
  "\"$temp\\$(short "Quoted Tray Helper")\\tool.exe\" /background"
  "$temp\\$(short "Agent With Arguments")\\tool.exe --tray --delay=5"
  "C:/users/$user/Temp/$(short "Forward Slash Tool")/tool.exe"
  "%TEMP%\\$(short "Variable Spelled Tool")\\tool.exe"
  "C:\\USERS\\${user^^}\\TEMP\\$(short "Other Case Updater" | tr 'A-Z' 'a-z')\\TOOL.EXE"
  "\\\\?\\$temp\\$(short "Device Path Service")\\tool.exe"
  "$temp\\$(short "Trailing Blank Tool")\\tool.exe   "
)
run_key='HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Run'
for index in "${!run_values[@]}"; do
  "${runner[@]}" reg add "$run_key" /v "SorvantaFixture$index" /t REG_EXPAND_SZ /d "${run_values[$index]}" /f >/dev/null 2>&1
done
check "the eight Run values are written" $([ "$("${runner[@]}" reg query "$run_key" 2>/dev/null | grep -c SorvantaFixture)" = 8 ]; echo $?)

program_run --cli scan >"$fixture/scan.txt" 2>&1; status=$?
check "the scan exits 0 and says the eight folders are kept" $([ $status -eq 0 ] &&
  plain < "$fixture/scan.txt" | grep -q 'Kept 8 items a sign-in command runs from'; echo $?)
program_run --cli clean --yes --json >"$fixture/clean.json" 2>"$fixture/clean.err"; status=$?
check "the clean exits 0" $([ $status -eq 0 ]; echo $?)
check "every folder a sign-in command runs from is kept, unchanged" \
  $([ "$(cd "$temp_dir" && find "${folders[@]}" -type f -exec sha1sum {} + | sort)" = "$sums_before" ]; echo $?)
check "the old session no command names is cleaned" $([ ! -e "$temp_dir/Old Session Folder" ]; echo $?)

finish "$(plain < "$fixture/scan.txt")"
