#!/usr/bin/env bash
# Runs the real program: its version, the scan over an empty profile, usage errors and help.
# Usage: launcher_test.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
if [ ${#runner[@]} -eq 0 ]; then
  for name in Users/tester Users/tester/AppData/Local Users/tester/AppData/Roaming Users/tester/AppData/Local/Temp Windows; do
    mkdir -p "$fixture/$name"
  done
  export USERPROFILE="$fixture/Users/tester" LOCALAPPDATA="$fixture/Users/tester/AppData/Local"
  export APPDATA="$fixture/Users/tester/AppData/Roaming" TEMP="$fixture/Users/tester/AppData/Local/Temp"
  export SystemRoot="$fixture/Windows"
else
  # Wine gives every program the standard folders of its prefix, so the empty profile is a
  # throwaway prefix whose own folders are emptied.
  export WINEPREFIX="$fixture/prefix"
  "${runner[@]}" cmd /c exit >/dev/null 2>&1
  users="$WINEPREFIX/drive_c/users"
  find "$users" -mindepth 1 -maxdepth 1 -type d ! -name Public | while read -r user; do
    for sub in AppData/Local AppData/Roaming AppData/Local/Temp Temp; do
      [ -d "$user/$sub" ] && find "$user/$sub" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
    done
  done
  for sub in temp Temp Logs logs debug Panther Prefetch minidump SoftwareDistribution; do
    [ -d "$WINEPREFIX/drive_c/windows/$sub" ] && rm -rf "$WINEPREFIX/drive_c/windows/$sub"
  done
  mkdir -p "$WINEPREFIX/drive_c/windows/temp"
fi

version=$(sed -n 's/^project(Sorvanta VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
out=$("${runner[@]}" "$program" --version 2>"$fixture/version.err" | tr -d '\r'); status=$?
check "--version prints the product and its version ($version) and exits 0" \
  $([ $status -eq 0 ] && [ "$out" = "Sorvanta Studio $version" ] && [ ! -s "$fixture/version.err" ]; echo $?)
if [ ${#runner[@]} -ne 0 ]; then
  # Explorer's Properties show the version resource's strings (UTF-16 in the .exe).
  check "the Windows version resource carries the same version" \
    $([ "$(strings -el "$program" | grep -A1 -x 'ProductVersion' | tail -n 1)" = "$version.0" ] \
      && [ "$(strings -el "$program" | grep -A1 -x 'FileVersion' | tail -n 1)" = "$version.0" ]; echo $?)
fi

out=$("${runner[@]}" "$program" --cli scan 2>&1); status=$?
check "--cli scan exits 0" $([ $status -eq 0 ]; echo $?)
plain=$(printf '%s' "$out" | sed 's/\x1b\[[0-9;]*m//g')
check "the report has a total row with 0 targets and 0 B" \
  $(printf '%s\n' "$plain" | grep -Eq 'TOTAL RECLAIMABLE *[│|] *0 *[│|] *0 B'; echo $?)
check "the piped report holds no escape code" $(printf '%s' "$out" | grep -q $'\x1b'; [ $? -ne 0 ]; echo $?)
coloured=$("${runner[@]}" "$program" --cli scan --color always 2>&1)
check "--color always keeps the colour codes in a pipe" $(printf '%s' "$coloured" | grep -q $'\x1b\['; echo $?)
check "the banner is shown" $(printf '%s' "$plain" | grep -q 'Sorvanta Studio'; echo $?)
check "the privilege line is shown" $(printf '%s' "$plain" | grep -Eq 'Privilege Status: (ADMINISTRATOR|USER MODE)'; echo $?)

"${runner[@]}" "$program" --cli bogus >"$fixture/bogus.txt" 2>&1; status=$?
check "--cli bogus exits 2" $([ $status -eq 2 ]; echo $?)
check "--cli bogus prints usage" $(grep -qi 'usage' "$fixture/bogus.txt"; echo $?)
"${runner[@]}" "$program" --nope >"$fixture/nope.txt" 2>&1; status=$?
check "--nope exits 2" $([ $status -eq 2 ]; echo $?)

help=$("${runner[@]}" "$program" -h 2>&1); status=$?
check "-h exits 0" $([ $status -eq 0 ]; echo $?)
for text in "Sorvanta Studio - Master Cache & Junk Cleaner" "Run in Terminal CLI mode" "Simulate cleanup without deleting files" \
  --json --yes --safety --category --color "Exit status:" "130  interrupted"; do
  check "help shows '$text'" $(printf '%s' "$help" | grep -qF -- "$text"; echo $?)
done

finish "$out"
