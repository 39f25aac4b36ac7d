#!/usr/bin/env bash
# A link in the middle of a target's path, through the real program over a throwaway profile (the
# links made from the Linux side with ln -s, which is the only way under Wine): Roaming\Code, the
# folder of a built-in row, a link to the user's files; Local\Google\Chrome a link two folders
# above a row's Cache; the "data" folder of a rule's key a link. None of them is offered, each is
# told in one line, and a clean of every safety level leaves the linked tree exactly as it was
# while it takes the real junk beside it.
# Usage: link_path_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
use_throwaway_profile
wine=0
[ ${#runner[@]} -eq 0 ] || wine=1

put() { mkdir -p "$(dirname "$1")"; head -c "$2" /dev/urandom > "$1"; }
precious="$fixture/precious"
checksums() { (cd "$precious" && find . -exec sh -c 'for f; do [ -L "$f" ] && echo "L $f" || { [ -f "$f" ] && sha1sum "$f"; } || echo "D $f"; done' _ {} + | sort); }

# --- What the links lead to: the user's own files, in the shapes the rows would take -------------
put "$precious/dl/Cache/notes.txt" 100
put "$precious/dl/CachedData/plan.odt" 200
put "$precious/chrome/User Data/Default/Cache/letter.txt" 300
put "$precious/linked/Cache/doc.txt" 400
put "$precious/linked/Cache/deeper/photo.jpg" 500
mkdir -p "$roaming_dir" "$local_dir/Google" "$local_dir/LinkedApp"
ln -s "$precious/dl" "$roaming_dir/Code"
ln -s "$precious/chrome" "$local_dir/Google/Chrome"
ln -s "$precious/linked" "$local_dir/LinkedApp/data"
# The real junk beside them, which the clean takes.
put "$local_dir/npm-cache/_cacache/index" 3000
put "$local_dir/RealApp/data/Cache/blob" 600

rules="$fixture/rules.ini"
sed 's/$/\r/' > "$rules" <<'INI'
[LinkedApp Cache *]
FileKey1=%LocalAppData%\LinkedApp\data\Cache|*.*|RECURSE
[RealApp Cache *]
FileKey1=%LocalAppData%\RealApp\data\Cache|*.*|RECURSE
INI
spelled_rules=$rules
[ $wine -eq 1 ] && spelled_rules="Z:${rules//\//\\}"
before=$(checksums)

told() { grep -qE "$1[\\\\/]?[^ ]* is reached through a link \\([^)]*$2\\); skipped" "$fixture/scan.err"; }
program_run --cli scan --json --rules "$spelled_rules" >"$fixture/scan.json" 2>"$fixture/scan.err"; status=$?
check "the scan exits 0" $([ $status -eq 0 ]; echo $?)
paths=$(json "$fixture/scan.json" "'\n'.join(t['path'].replace(chr(92), '/') for c in doc['categories'] for t in c['targets'])")
check "nothing through Roaming/Code is offered" $(! printf '%s\n' "$paths" | grep -q 'Roaming/Code'; echo $?)
check "nothing through Local/Google/Chrome is offered" $(! printf '%s\n' "$paths" | grep -q 'Google/Chrome'; echo $?)
check "nothing through the rule's linked folder is offered" $(! printf '%s\n' "$paths" | grep -q 'LinkedApp'; echo $?)
check "the real junk beside them is offered" \
  $(printf '%s\n' "$paths" | grep -q 'Local/npm-cache$' && printf '%s\n' "$paths" | grep -q 'RealApp/data/Cache$'; echo $?)
check "the built-in row's target is told, naming the link" \
  $(told 'VS Code Workspace Storage & Cache \(Cache\): .*Code.Cache' 'Roaming.Code'; echo $?)
check "a link two folders above a row's target is told" \
  $(told 'Google Chrome.*: .*Default.Cache' 'Google.Chrome'; echo $?)
check "the rule's target is told, naming the link" $(told 'LinkedApp Cache: .*data.Cache' 'LinkedApp.data'; echo $?)
check "the scan changed nothing behind the links" $([ "$(checksums)" = "$before" ]; echo $?)

out=$(program_run --cli clean --yes --safety safe,recommended,caution --rules "$spelled_rules" 2>&1 | plain)
check "a clean of every safety level leaves the linked tree exactly as it was" \
  $([ "$(checksums)" = "$before" ]; echo $?)
check "the links themselves stay" \
  $([ -L "$roaming_dir/Code" ] && [ -L "$local_dir/Google/Chrome" ] && [ -L "$local_dir/LinkedApp/data" ]; echo $?)
check "the real junk went" $([ ! -e "$local_dir/npm-cache" ] && [ ! -e "$local_dir/RealApp/data/Cache/blob" ]; echo $?)

finish "$(cat "$fixture/scan.err"; printf '%s\n' "$out")"
