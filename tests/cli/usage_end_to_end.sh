#!/usr/bin/env bash
# `--cli usage` end to end, over a throwaway profile: the tree and its sizes against du, the npm
# cache a scan offers marked Safe on it, a folder nobody may read listed (exit 1), the document
# read against docs/schema/usage.schema.json (and refused with a field too many or too few), a
# link given as PATH measured as the link, a PATH that is no folder a usage error naming it, and
# Ctrl+C printing what was measured, marked incomplete (130). Nothing below the profile changes.
# Natively a run as root happens as "nobody", to whom the locked folder is closed. Under Wine no
# folder can be closed to the program and du sees Unix folders' own sizes, which Windows does not
# count, so those checks are native only.
# Usage: usage_end_to_end.sh <program> <fixture dir> <schema dir> [runner...]
set -uo pipefail
schemas=$(realpath "$3")
program_path=$1
fixture_path=$2
shift 3
source "$(dirname "$0")/end_to_end_lib.sh" "$program_path" "$fixture_path" "$@"
use_throwaway_profile
native=0
[ ${#runner[@]} -eq 0 ] || native=1
as_user=()
if [ $native -eq 0 ] && [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
program_run() { "${as_user[@]}" "${runner[@]}" "$program" "$@"; }
# The path as the program is to be given it: under Wine what lies in the prefix through C:, as
# the scan names its targets, anything else through the Z: drive.
spelled() {
  if [ $native -eq 0 ]; then
    printf '%s' "$1"
  elif [[ $1 == "$WINEPREFIX/drive_c/"* ]]; then
    local inside=${1#"$WINEPREFIX/drive_c/"}
    printf 'C:\\%s' "${inside//\//\\}"
  else
    printf 'Z:%s' "${1//\//\\}"
  fi
}

tree="$profile"
mkdir -p "$local_dir/npm-cache/_cacache/content" "$profile/Pictures/2026" "$profile/Projects/app/src" "$profile/Locked"
head -c 300000 /dev/urandom > "$local_dir/npm-cache/_cacache/content/blob"
head -c 2000000 /dev/urandom > "$profile/Pictures/2026/IMG_0001.jpg"
head -c 700000 /dev/urandom > "$profile/Pictures/2026/IMG_0002.jpg"
for i in $(seq 1 40); do head -c $((i * 100)) /dev/zero > "$profile/Projects/app/src/file$i.cpp"; done
ln "$profile/Pictures/2026/IMG_0001.jpg" "$profile/Pictures/same picture.jpg"
truncate -s 50M "$profile/Projects/disk.img"
head -c 1234 /dev/zero > "$profile/Locked/hidden.txt"
ln -s "$profile/Pictures" "$profile/Projects/pictures link"
[ $native -ne 0 ] || chmod -R a+rwX "$fixture"
[ $native -ne 0 ] || chmod 000 "$profile/Locked"
sentinels() { (cd "$fixture" && find Users -type f -exec sha1sum {} + 2>/dev/null | sort); }
before=$(sentinels)

program_run --cli usage "$(spelled "$tree")" --depth 3 --top 5 >"$fixture/text.txt" 2>"$fixture/text.err"
status=$?
if [ $native -eq 0 ]; then
  check "a folder it could not read makes the exit status 1" $([ $status -eq 1 ]; echo $?)
  check "... and is listed" $(grep -A1 '^Could not read 1 folder:' "$fixture/text.txt" | grep -q "Locked$"; echo $?)
else
  check "the walk of a readable tree exits 0" $([ $status -eq 0 ]; echo $?)
fi
check "the npm cache the scan offers is marked Safe on the tree" $(grep -q 'npm-cache/  \[Safe junk: ' "$fixture/text.txt"; echo $?)
check "a link inside is a leaf, never followed" $(grep -q 'pictures link (link, not followed)' "$fixture/text.txt"; echo $?)
check "the biggest folder comes first, with its bar and share" $(grep -m1 '├─ ' "$fixture/text.txt" | grep -q 'Projects/'; echo $?)

program_run --cli usage "$(spelled "$tree")" --depth 2 --json >"$fixture/usage.json" 2>"$fixture/json.err"
python3 - "$schemas/usage.schema.json" "$fixture/usage.json" <<'PY'
import copy, json, sys
import jsonschema
schema = json.load(open(sys.argv[1], encoding="utf-8"))
doc = json.load(open(sys.argv[2], encoding="utf-8"))
validator = jsonschema.Draft202012Validator(schema)
problems = [f"{'/'.join(map(str, e.absolute_path))}: {e.message}" for e in validator.iter_errors(doc)]
extra = copy.deepcopy(doc); extra["tree"]["children"][0]["unnamed_field"] = 0
if validator.is_valid(extra):
    problems.append("a field too many in an item is accepted")
for field in schema["required"]:
    fewer = copy.deepcopy(doc); del fewer[field]
    if validator.is_valid(fewer):
        problems.append(f"a document without {field} is accepted")
print("\n".join(problems))
sys.exit(1 if problems else 0)
PY
check "the JSON document follows its schema, which refuses it altered" $?
if [ $native -eq 0 ]; then
  check "the root's logical size is du's apparent size" $([ "$(json "$fixture/usage.json" "doc['tree']['logical_bytes']")" = \
    "$("${as_user[@]}" du -sb --apparent-size "$tree" 2>/dev/null | cut -f1)" ]; echo $?)
  check "... and its size on disk du's" $([ "$(json "$fixture/usage.json" "doc['tree']['allocated_bytes']")" = \
    "$("${as_user[@]}" du -sB1 "$tree" 2>/dev/null | cut -f1)" ]; echo $?)
fi
check "the sparse disk image counts 50 MiB" $([ "$(json "$fixture/usage.json" \
  "doc['kinds']['archives'] == 50 * 1024 * 1024")" = True ]; echo $?)
# A Windows listing does not tell how many names a file has: there each name counts.
if [ $native -eq 0 ]; then
  check "... and the picture with two names counts once" $([ "$(json "$fixture/usage.json" \
    "doc['kinds']['pictures'] == 2700000")" = True ]; echo $?)
fi

# Under Wine a Unix link is the folder it leads to, to a Windows program.
if [ $native -eq 0 ]; then
  program_run --cli usage "$(spelled "$profile/Projects/pictures link")" --json >"$fixture/link.json" 2>/dev/null
  status=$?
  check "a link given as PATH is measured as the link" $([ $status -eq 0 ] && [ "$(json "$fixture/link.json" "doc['root']")" = link ] &&
    [ "$(json "$fixture/link.json" "doc['tree']['files']")" = 0 ]; echo $?)
  program_run --cli usage "$(spelled "$profile/Projects/pictures link")" >"$fixture/link.txt" 2>&1
  check "... and says so" $(grep -q 'is a link: measured as the link itself' "$fixture/link.txt"; echo $?)
fi

program_run --cli usage "$(spelled "$fixture/nothing here")" >"$fixture/missing.txt" 2>&1
status=$?
check "a PATH that does not exist is a usage error naming it" $([ $status -eq 2 ] && grep -q 'nothing here does not exist' "$fixture/missing.txt"; echo $?)
program_run --cli usage "$(spelled "$profile/Pictures/2026/IMG_0002.jpg")" >"$fixture/file.txt" 2>&1
status=$?
check "a file as PATH is a usage error naming it" $([ $status -eq 2 ] && grep -q 'IMG_0002.jpg is not a folder' "$fixture/file.txt"; echo $?)

check "nothing below the profile changed" $([ "$before" = "$(sentinels)" ]; echo $?)
[ $native -ne 0 ] || chmod 755 "$profile/Locked"

# Enough folders that the walk is still under way when the interrupt comes.
python3 -c "
import os, sys
for i in range(600):
    for j in range(300):
        os.makedirs(os.path.join(sys.argv[1], str(i), str(j)))
" "$fixture/wide"
[ $native -ne 0 ] || chmod -R a+rwX "$fixture/wide"
# Started directly (not through a function) so the interrupt reaches the program itself.
"${as_user[@]}" "${runner[@]}" "$program" --cli usage "$(spelled "$fixture/wide")" --json >"$fixture/stopped.json" 2>/dev/null &
pid=$!
# Wine takes a while to start a program; the walk is slower there too.
if [ $native -eq 0 ]; then sleep 0.1; else sleep 4; fi
kill -INT "$pid"
wait "$pid"; status=$?
check "Ctrl+C mid-walk exits 130" $([ $status -eq 130 ]; echo $?)
check "... printing what was measured, marked incomplete" $([ "$(json "$fixture/stopped.json" \
  "doc['interrupted'] and not doc['complete'] and doc['tree']['folders'] < 180600")" = True ]; echo $?)

finish "$(cat "$fixture/text.txt" "$fixture/text.err" "$fixture/stopped.json" 2>/dev/null | head -60)"
