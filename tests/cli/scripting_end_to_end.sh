#!/usr/bin/env bash
# Runs the real program the way scripts do, over a throwaway profile: JSON documents read back
# with python3's json module, unattended cleans, filters, exit statuses, colour only on a terminal
# (a pseudo-terminal made by script), and Ctrl+C in the middle of a clean.
# Usage: scripting_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
use_throwaway_profile
outside="$fixture/outside"
vendor_blob="$local_dir/OldVendorTool/Cache/data_1"

# A file in Temp the program cannot delete: a folder it may not write, so a run as root happens as
# the unprivileged "nobody" (the fixture is opened to it). Under Wine no outside program can hold a
# file in use against the program's deletion, and the Windows remover does not count the bytes it
# removes yet, so the Windows lane skips the checks that need either.
native=0
[ ${#runner[@]} -eq 0 ] || native=1
as_user=()
if [ $native -eq 0 ] && [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
lock_file() {
  mkdir -p "$temp_dir/in-use"
  head -c 400 /dev/zero > "$temp_dir/in-use/held.log"
  # A day old, so only the lock keeps it: what changed lately is kept as in use before any lock.
  touch -d '2 days ago' "$temp_dir/in-use/held.log" "$temp_dir/in-use"
  chmod -R a+rwX "$fixture"
  chmod 555 "$temp_dir/in-use"
}
unlock_file() {
  chmod 755 "$temp_dir/in-use"
  rm -rf "$temp_dir/in-use"
}
# Runs a check natively; the Windows lane says what it skipped.
native_check() {
  if [ $native -eq 0 ]; then check "$@"; else echo "skip - $1 (not in the Windows lane)"; fi
}

# Junk of every kind the filters tell apart, a Caution folder (a leftover untouched for a year), a script inside Temp (counted once),
# a cache folder that is a link to a sentinel outside the profile, and the user's own files.
make_junk() {
  mkdir -p "$temp_dir/session" "$local_dir/npm-cache/_cacache" "$local_dir/OldVendorTool/Cache" "$profile/Documents" \
    "$outside/yarn-data" "$local_dir/Yarn"
  head -c 5000 /dev/zero > "$temp_dir/session/old.tmp"
  head -c 700 /dev/zero > "$temp_dir/setup.bat"
  head -c 3000 /dev/zero > "$local_dir/npm-cache/_cacache/index"
  head -c $((6 * 1024 * 1024)) /dev/zero > "$vendor_blob"
  touch -d '1 year ago' "$vendor_blob"
  printf 'precious' > "$profile/Documents/keep.txt"
  printf 'linked' > "$outside/yarn-data/sentinel.txt"
  ln -sfn "$outside/yarn-data" "$local_dir/Yarn/Cache"
  # Past the day in which what is written in Temp counts as in use.
  find "$temp_dir" -mindepth 1 -exec touch -h -d '2 days ago' {} +
  [ ${#runner[@]} -ne 0 ] || chmod -R a+rwX "$fixture"
}

# Reads the JSON document in file $1 and prints what the Python expression $2 makes of it (doc).
# format_size of the program, for comparing the table with the document.
size_text() {
  python3 -c "
import sys
n = int(sys.argv[1]); units = ['B', 'KB', 'MB', 'GB', 'TB']; i = 0; d = 1
while i + 1 < len(units) and d * 1024 <= n: d *= 1024; i += 1
text = '%.2f' % (n / d)
while text[-1] == '0' and text[-2] != '.': text = text[:-1]
print('0 B' if n <= 0 else text + ' ' + units[i])" "$1"
}
program_run() { "${as_user[@]}" "${runner[@]}" "$program" "$@"; }
junk_left() { [ -f "$temp_dir/session/old.tmp" ] && [ -f "$local_dir/npm-cache/_cacache/index" ]; }

make_junk
# --- The scan's document and the table agree ----------------------------------------------------
program_run --cli scan --json >"$fixture/scan.json" 2>"$fixture/scan.err"; status=$?
check "--json scan exits 0" $([ $status -eq 0 ]; echo $?)
check "--json scan is one JSON document of version 1" $([ "$(json "$fixture/scan.json" "doc['version']")" = 1 ]; echo $?)
check "each category's total is the sum of its targets" $([ "$(json "$fixture/scan.json" \
  "all(c['total_size_bytes'] == sum(t['size_bytes'] for t in c['targets']) for c in doc['categories'])")" = True ]; echo $?)
check "total_targets counts every target" $([ "$(json "$fixture/scan.json" \
  "doc['total_targets'] == sum(len(c['targets']) for c in doc['categories'])")" = True ]; echo $?)
check "the script inside Temp is its own row's alone: the total is the sum of the categories" $([ "$(json "$fixture/scan.json" \
  "doc['total_size_bytes'] == sum(c['total_size_bytes'] for c in doc['categories']) == sum(t['size_bytes'] for c in doc['categories'] for t in c['targets'])")" = True ]; echo $?)
check "... and Temp's size leaves it out" $([ "$(json "$fixture/scan.json" \
  "[(t['size_bytes'], t['item_count']) for c in doc['categories'] for t in c['targets'] if t['id'].startswith('sys_user_temp')]")" = "[(5000, 1)]" ]; echo $?)
check "safety words are the display texts" $([ "$(json "$fixture/scan.json" \
  "sorted({t['safety'] for c in doc['categories'] for t in c['targets']})")" = "['Caution', 'Recommended', 'Safe']" ]; echo $?)
check "every target but the Caution ones starts checked" $([ "$(json "$fixture/scan.json" \
  "all(t['checked'] == (t['safety'] != 'Caution') for c in doc['categories'] for t in c['targets'])")" = True ]; echo $?)
table=$(program_run --cli scan 2>&1 | plain)
total_row=$(printf '%s\n' "$table" | grep 'TOTAL RECLAIMABLE')
check "the table's total row equals the document's totals" $(printf '%s' "$total_row" | grep -Eq \
  "TOTAL RECLAIMABLE *│ *$(json "$fixture/scan.json" "doc['total_targets']") *│ *$(size_text "$(json "$fixture/scan.json" "doc['total_size_bytes']")") *│"; echo $?)
rows_match=0
while IFS=$'\t' read -r category count bytes; do
  printf '%s\n' "$table" | grep -Eq "│ $category *│ *$count *│ *$(size_text "$bytes") *│" || rows_match=1
done < <(json "$fixture/scan.json" "'\n'.join('%s\t%d\t%d' % (c['category'], len(c['targets']), c['total_size_bytes']) for c in doc['categories'])")
check "every table row equals its category in the document" $rows_match

# --- Filters select exactly what they say, in the table and in the document ----------------------
program_run --cli scan --json --safety caution >"$fixture/caution.json" 2>/dev/null
check "--safety caution keeps only Caution targets, the orphaned folder among them" $([ "$(json "$fixture/caution.json" \
  "sorted({t['safety'] for c in doc['categories'] for t in c['targets']}) == ['Caution'] and any(t['path'].endswith('OldVendorTool') for c in doc['categories'] for t in c['targets'])")" = True ]; echo $?)
program_run --cli scan --json --category developer,suspicious >"$fixture/dev.json" 2>/dev/null
check "--category developer,suspicious keeps exactly those categories" $([ "$(json "$fixture/dev.json" \
  "[c['category'] for c in doc['categories']]")" = "['Developer Caches', 'Suspicious Temp Executables']" ]; echo $?)
check "a filtered total counts only the selected targets" $([ "$(json "$fixture/dev.json" \
  "doc['total_size_bytes'] == sum(c['total_size_bytes'] for c in doc['categories'])")" = True ]; echo $?)
filtered_table=$(program_run --cli scan --category developer,suspicious 2>&1 | plain)
check "the filtered table shows only the selected categories" $(printf '%s' "$filtered_table" | grep -Eq 'System Junk|Application' ; [ $? -ne 0 ]; echo $?)
program_run --cli scan --safety risky >"$fixture/risky.txt" 2>&1; status=$?
check "an unknown safety level is a usage error (2)" $([ $status -eq 2 ]; echo $?)
check "the usage error names the allowed values" $(grep -qF 'safe, recommended, caution' "$fixture/risky.txt"; echo $?)

# --- Nobody to ask: --json needs --yes for a real clean ----------------------------------------
program_run --cli clean --json </dev/null >"$fixture/noyes.json" 2>"$fixture/noyes.err"; status=$?
check "--json clean without --yes is a usage error (2)" $([ $status -eq 2 ]; echo $?)
check "... that writes nothing on standard output and deletes nothing" $([ ! -s "$fixture/noyes.json" ] && junk_left; echo $?)

# --- Colour only on a terminal ------------------------------------------------------------------
piped=$(program_run --cli clean --dry-run 2>&1)
check "piped output holds no escape sequence" $(printf '%s' "$piped" | grep -q $'\x1b'; [ $? -ne 0 ]; echo $?)
native_check "piped output holds no carriage return" $(printf '%s' "$piped" | grep -q $'\r'; [ $? -ne 0 ]; echo $?)
check "piped output still reports the dry run" $(printf '%s' "$piped" | grep -q 'Clean Finished!'; echo $?)
command_line=$(printf '%q ' "${as_user[@]}" "${runner[@]}" "$program" --cli scan)
on_terminal=$(script -qec "$command_line" /dev/null </dev/null 2>&1)
check "a terminal gets colour" $(printf '%s' "$on_terminal" | grep -q $'\x1b\[[0-9;]*m'; echo $?)
check "a terminal gets the report" $(printf '%s' "$on_terminal" | grep -q 'TOTAL RECLAIMABLE'; echo $?)
no_color=$(NO_COLOR=1 script -qec "$command_line" /dev/null </dev/null 2>&1)
check "NO_COLOR removes the colour on a terminal" $(printf '%s' "$no_color" | grep -q $'\x1b\[[0-9;]*m'; [ $? -ne 0 ]; echo $?)
check "... and keeps the report" $(printf '%s' "$no_color" | grep -q 'TOTAL RECLAIMABLE'; echo $?)

# --- An unattended clean deletes the junk, reports it, names the file it could not delete and -----
# --- leaves the Caution folder alone ---------------------------------------------------------------
[ $native -ne 0 ] || lock_file
program_run --cli clean --yes --json >"$fixture/clean.json" 2>"$fixture/clean.err"; status=$?
native_check "a file left behind makes --yes --json clean exit 1" $([ $status -eq 1 ]; echo $?)
check "the clean document is version 1 and not a dry run" $([ "$(json "$fixture/clean.json" "doc['version'] == 1 and doc['dry_run'] is False")" = True ]; echo $?)
native_check "the temporary folder is named in skipped" $([ "$(json "$fixture/clean.json" "doc['skipped']")" = "['Locked file in use: User Temporary Files']" ]; echo $?)
native_check "its entry is partly removed and counts exactly the bytes that went" $([ "$(json "$fixture/clean.json" \
  "[(t['outcome'], t['freed_bytes']) for t in doc['targets'] if t['id'].startswith('sys_user_temp')]")" = "[('partly_removed', 5000)]" ]; echo $?)
check "the junk is gone" $([ ! -e "$temp_dir/session" ] && [ ! -e "$temp_dir/setup.bat" ] && [ ! -e "$local_dir/npm-cache" ]; echo $?)
check "the Caution folder stays" $([ -f "$vendor_blob" ]; echo $?)
check "... named in left_alone with its safety and size" $([ "$(json "$fixture/clean.json" \
  "[(t['safety'], t['size_bytes'], t['name']) for t in doc['left_alone'] if t['path'].endswith('OldVendorTool')]")" = \
  "[('Caution', $((6 * 1024 * 1024)), 'Orphaned AppData: OldVendorTool')]" ]; echo $?)
check "... and not among the targets handled" $([ "$(json "$fixture/clean.json" \
  "any(t['path'].endswith('OldVendorTool') for t in doc['targets'])")" = False ]; echo $?)
native_check "the file in use stays" $([ -f "$temp_dir/in-use/held.log" ]; echo $?)
native_check "the npm cache is reported removed with its bytes" $([ "$(json "$fixture/clean.json" "[(t['outcome'], t['freed_bytes']) for t in doc['targets'] if t['id'].startswith('dev_npm_cache')]")" = "[('removed', 3000)]" ]; echo $?)
check "the script inside Temp went by its own target, with its bytes" $([ "$(json "$fixture/clean.json" "[(t['outcome'], t['freed_bytes']) for t in doc['targets'] if t['path'].endswith('setup.bat')]")" = "[('removed', 700)]" ]; echo $?)
removed=$((3000 + 5000 + 700))
native_check "freed_bytes is the bytes removed" $([ "$(json "$fixture/clean.json" \
  "doc['freed_bytes'] == sum(t['freed_bytes'] for t in doc['targets']) >= $removed")" = True ]; echo $?)
check "every target found was handled" $([ "$(json "$fixture/clean.json" "doc['completed_items'] == doc['total_items'] == len(doc['targets'])")" = True ]; echo $?)
check "the link's far side and the user's files are untouched" $([ "$(cat "$outside/yarn-data/sentinel.txt")" = linked ] && [ "$(cat "$profile/Documents/keep.txt")" = precious ]; echo $?)
[ $native -ne 0 ] || unlock_file

# --- The person at the terminal sees what went wrong after the finished line --------------------
make_junk
[ $native -ne 0 ] || lock_file
program_run --cli clean --yes --json --dry-run >"$fixture/before.json" 2>/dev/null
human=$(program_run --cli clean --yes </dev/null 2>&1 | plain); status=${PIPESTATUS[0]}
[ $native -ne 0 ] || unlock_file
native_check "the human clean with a file left behind exits 1" $([ "$status" -eq 1 ]; echo $?)
finished=$(printf '%s\n' "$human" | grep -n 'Clean Finished! Reclaimed' | cut -d: -f1)
locked=$(printf '%s\n' "$human" | grep -n '^Locked file in use: User Temporary Files$' | cut -d: -f1)
native_check "the locked target is printed after the finished line" $([ -n "$finished" ] && [ -n "$locked" ] && [ "$locked" -gt "$finished" ]; echo $?)
native_check "a count closes the list" $(printf '%s' "$human" | grep -q '^Not everything was cleaned: 1 target skipped, 0 errors\.$'; echo $?)
expected=$(size_text "$(json "$fixture/before.json" "doc['freed_bytes'] - 400")")
native_check "the finished line's figure is the bytes actually removed ($expected)" \
  $(printf '%s' "$human" | grep -qF "✅ Clean Finished! Reclaimed $expected of disk space."; echo $?)
left_line="Left 1 Caution target alone ($(size_text $((6 * 1024 * 1024)))); name caution in --safety to clean it."
left_at=$(printf '%s\n' "$human" | grep -nxF "$left_line" | cut -d: -f1)
executing=$(printf '%s\n' "$human" | grep -n '^Executing PERMANENT CLEANUP' | cut -d: -f1)
check "with --yes one line before the cleanup says the Caution folder is left alone" \
  $([ -n "$left_at" ] && [ -n "$executing" ] && [ "$left_at" -lt "$executing" ]; echo $?)
check "... instead of the list of Caution targets, and it stays" \
  $(printf '%s' "$human" | grep -Eq 'Caution targets? \(review before answering\)'; [ $? -ne 0 ] && [ -f "$vendor_blob" ]; echo $?)
check "the dry run with --yes added up what --yes took and named what it left" $([ "$(json "$fixture/before.json" \
  "[t['path'].endswith('OldVendorTool') for t in doc['left_alone']]")" = "[True]" ]; echo $?)

# --- The person who answers yes is shown every Caution target and takes them all ---------------
make_junk
asked=$(printf 'y\n' | program_run --cli clean 2>&1 | plain)
# The Caution list: from its heading to the question, without the empty lines that line ends
# written as CR LF (the Windows lane) leave in the plain text.
caution_list=$(printf '%s\n' "$asked" | sed -n '/^Includes [0-9]* Caution targets* (review before answering):$/,/Are you sure/p' |
  grep -v '^$')
check "the question comes after the Caution folder is listed" $(printf '%s' "$caution_list" | grep -q 'OldVendorTool'; echo $?)
description=$(json "$fixture/scan.json" "[t['description'] for c in doc['categories'] for t in c['targets'] if t['path'].endswith('OldVendorTool')][0]")
check "... with its description on the line under it" \
  $([ -n "$description" ] && [ "$(printf '%s\n' "$caution_list" | grep -A1 'OldVendorTool' | sed -n 2p)" = "      $description" ]; echo $?)
check "yes to the question takes the Caution folder with the rest" \
  $([ ! -e "$local_dir/OldVendorTool" ] && [ ! -e "$local_dir/npm-cache" ] && [ "$(cat "$profile/Documents/keep.txt")" = precious ]; echo $?)

# --- Caution is a choice: --yes takes it only when --safety names caution -----------------------
# VS Code's per-workspace state, the Prefetch folder of the (fake, natively) Windows folder, the
# orphaned folder, and a Recommended thumbnail cache that --safety safe,caution does not name.
if [ $native -eq 0 ]; then windows_dir="$fixture/Windows"; else windows_dir="$WINEPREFIX/drive_c/windows"; fi
workspace="$roaming_dir/Code/User/workspaceStorage/3f9c2a7d41e0b6c85d2e4f1a9b7c3e60"
thumbnails="$local_dir/Microsoft/Windows/Explorer"
make_caution_junk() {
  make_junk
  mkdir -p "$workspace" "$windows_dir/Prefetch" "$thumbnails"
  printf 'open editors, layout and chat sessions' > "$workspace/state.vscdb"
  head -c 2048 /dev/urandom > "$windows_dir/Prefetch/GAME.EXE-1A2B3C4D.pf"
  head -c 1024 /dev/zero > "$thumbnails/thumbcache_256.db"
  [ ${#runner[@]} -ne 0 ] || chmod -R a+rwX "$fixture"
}
make_caution_junk
sha1sum "$workspace/state.vscdb" "$windows_dir/Prefetch/GAME.EXE-1A2B3C4D.pf" "$vendor_blob" > "$fixture/caution.sha1"
program_run --cli clean --yes --json >"$fixture/choice.json" 2>/dev/null
check "--yes removes the Safe cache" $([ ! -e "$local_dir/npm-cache" ]; echo $?)
check "... and leaves every Caution file byte for byte" $(sha1sum --quiet -c "$fixture/caution.sha1" >/dev/null 2>&1; echo $?)
check "... naming the workspace state, Prefetch and the orphan in left_alone" $([ "$(json "$fixture/choice.json" \
  "sorted(t['id'].rsplit('_', 1)[0] for t in doc['left_alone'] if t['safety'] == 'Caution')")" = \
  "['app_orphan', 'dev_vscode_storage', 'sys_prefetch']" ]; echo $?)
make_caution_junk
program_run --cli clean --yes --safety safe,caution >"$fixture/choice.txt" 2>&1
check "--yes --safety safe,caution removes the Caution targets and the Safe ones" $([ ! -e "$workspace" ] &&
  [ ! -e "$windows_dir/Prefetch" ] && [ ! -e "$local_dir/OldVendorTool" ] && [ ! -e "$local_dir/npm-cache" ]; echo $?)
check "... and leaves the Recommended one it does not name" $([ -f "$thumbnails/thumbcache_256.db" ]; echo $?)
check "... and the user's files" $([ "$(cat "$profile/Documents/keep.txt")" = precious ]; echo $?)

# --- Ctrl+C in the middle of a clean --------------------------------------------------------------
# The npm cache comes first and holds many files, so the clean is inside it when the interrupt
# comes; the folder is finished, the rest left alone. Every level is named so the run takes the
# Caution folder too.
make_junk
mkdir -p "$local_dir/npm-cache/_cacache/many"
(cd "$local_dir/npm-cache/_cacache/many" && seq 1 20000 | xargs touch)
[ ${#runner[@]} -ne 0 ] || chmod -R a+rwX "$fixture"
# Started directly (not through a function) so the interrupt reaches the program itself.
"${as_user[@]}" "${runner[@]}" "$program" --cli clean --yes --json --safety safe,recommended,caution >"$fixture/interrupted.json" 2>"$fixture/interrupted.err" &
pid=$!
for _ in $(seq 1 6000); do
  left=$(ls -f "$local_dir/npm-cache/_cacache/many" 2>/dev/null | wc -l)
  [ "$left" -lt 20002 ] && break
  sleep 0.05
done
kill -INT "$pid"
wait "$pid"; status=$?
check "Ctrl+C mid-clean exits 130" $([ $status -eq 130 ]; echo $?)
check "the partial report is a whole document saying interrupted" $([ "$(json "$fixture/interrupted.json" "doc['interrupted']")" = True ]; echo $?)
check "it lists exactly the targets handled" $([ "$(json "$fixture/interrupted.json" \
  "doc['completed_items'] == len(doc['targets']) and 0 < len(doc['targets']) < doc['total_items']")" = True ]; echo $?)
check "the target in hand was finished" $([ ! -e "$local_dir/npm-cache" ] && [ "$(json "$fixture/interrupted.json" "doc['targets'][0]['outcome']")" = removed ]; echo $?)
check "the rest was left alone" $([ -f "$vendor_blob" ] || [ -f "$temp_dir/setup.bat" ]; echo $?)

finish "$(cat "$fixture/interrupted.json" "$fixture/interrupted.err" 2>/dev/null)"
