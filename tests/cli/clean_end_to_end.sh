#!/usr/bin/env bash
# Runs the real program's terminal clean over a throwaway profile: declining and end of input
# delete nothing, a dry run asks nothing and deletes nothing, yes deletes what was found and
# nothing else.
# Usage: clean_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
use_throwaway_profile

make_junk() {
  mkdir -p "$temp_dir/session" "$local_dir/npm-cache/_cacache" "$profile/Documents"
  head -c 5000 /dev/zero > "$temp_dir/session/old.tmp"
  head -c 3000 /dev/zero > "$local_dir/npm-cache/_cacache/index"
  printf 'precious' > "$profile/Documents/keep.txt"
  # Past the day in which what is written in Temp counts as in use.
  find "$temp_dir" -mindepth 1 -exec touch -h -d '2 days ago' {} +
}

run() { "${runner[@]}" "$program" "$@" 2>&1 | plain; }

make_junk
out=$(run --cli clean </dev/null)
check "end of input cancels" $(printf '%s' "$out" | grep -q 'Cleanup cancelled by user.'; echo $?)
check "end of input deletes nothing" $([ -f "$temp_dir/session/old.tmp" ] && [ -f "$local_dir/npm-cache/_cacache/index" ]; echo $?)

out=$(printf 'n\n' | run --cli clean)
check "the question names the size and count" \
  $(printf '%s' "$out" | grep -Eq 'Are you sure you want to permanently delete [0-9.]+ [KMGT]?B across [0-9]+ targets\?'; echo $?)
check "no cancels" $(printf '%s' "$out" | grep -q 'Cleanup cancelled by user.'; echo $?)
check "no deletes nothing" $([ -f "$temp_dir/session/old.tmp" ] && [ -f "$local_dir/npm-cache/_cacache/index" ]; echo $?)

out=$(run --cli clean --dry-run </dev/null)
total=$(printf '%s\n' "$out" | grep 'TOTAL RECLAIMABLE' | sed -E 's/.*[│|] *([0-9.]+ [KMGT]?B) *[│|].*/\1/')
check "dry run asks nothing" $(printf '%s' "$out" | grep -q 'Are you sure'; [ $? -ne 0 ]; echo $?)
check "dry run announces the simulation" $(printf '%s' "$out" | grep -q 'Executing DRY-RUN SIMULATION...'; echo $?)
check "dry run reports the scanned total ($total)" \
  $(printf '%s' "$out" | grep -qF "✅ Clean Finished! Reclaimed $total of disk space."; echo $?)
check "dry run deletes nothing" $([ -f "$temp_dir/session/old.tmp" ] && [ -f "$local_dir/npm-cache/_cacache/index" ]; echo $?)

out=$(printf 'y\n' | run --cli clean); status=$?
check "yes exits 0" $([ $status -eq 0 ]; echo $?)
check "yes announces the cleanup" $(printf '%s' "$out" | grep -q 'Executing PERMANENT CLEANUP...'; echo $?)
check "the percentage reads 100% at the end" $(printf '%s' "$out" | grep -q '100%'; echo $?)
check "yes reports the reclaimed total" $(printf '%s' "$out" | grep -Eq '✅ Clean Finished! Reclaimed [0-9.]+ [KMGT]?B of disk space.'; echo $?)
check "yes deletes the junk" $([ ! -e "$temp_dir/session" ] && [ ! -e "$local_dir/npm-cache" ]; echo $?)
check "yes keeps the profile's own files" $([ "$(cat "$profile/Documents/keep.txt")" = precious ]; echo $?)

finish "$out"
