#!/usr/bin/env bash
# The documents the real program writes with --json, read against the published JSON Schemas in
# docs/schema/ by python3's jsonschema: a scan, a filtered scan, a dry run, an unattended clean
# and a recycling one, each over a throwaway profile with every field it can fill filled. Each
# schema must also refuse the same document with a field too many or too few, so a schema that
# let anything through, or a document that gained a field the schema does not name, fails here.
# Usage: json_schema_end_to_end.sh <program> <fixture dir> <schema dir>
set -uo pipefail
schemas=$(realpath "$3")
source "$(dirname "$0")/end_to_end_lib.sh" "$1" "$2"
use_throwaway_profile
export XDG_DATA_HOME="$fixture/data"
outside="$fixture/outside"

# Safe, Recommended and Caution junk, a file an exclusion keeps, the user's own files and a tree
# behind a link, whose contents must come through every run unchanged.
make_junk() {
  mkdir -p "$temp_dir/session" "$local_dir/npm-cache/_cacache" "$local_dir/OldVendorTool/Cache" \
    "$roaming_dir/Code/CachedData" "$profile/Documents" "$outside/yarn-data" "$local_dir/Yarn"
  head -c 5000 /dev/zero > "$temp_dir/session/old.tmp"
  head -c 2000 /dev/zero > "$temp_dir/session/disk.iso"
  head -c 3000 /dev/zero > "$local_dir/npm-cache/_cacache/index"
  head -c 4000 /dev/zero > "$roaming_dir/Code/CachedData/chunk"
  head -c $((6 * 1024 * 1024)) /dev/zero > "$local_dir/OldVendorTool/Cache/data_1"
  touch -d '1 year ago' "$local_dir/OldVendorTool/Cache/data_1"
  printf 'precious' > "$profile/Documents/keep.txt"
  printf 'linked' > "$outside/yarn-data/sentinel.txt"
  ln -sfn "$outside/yarn-data" "$local_dir/Yarn/Cache"
  find "$temp_dir" "$roaming_dir/Code" "$local_dir/npm-cache" -mindepth 1 -exec touch -h -d '2 weeks ago' {} +
}
sentinels() { (cd "$fixture" && find "Users/tester/Documents" outside -type f -exec sha1sum {} + | sort); }

# Validates document $2 against schema $1, then checks that each field named after it is a
# non-empty array (or, for filter, an object) in some entry of the document, so the run proved
# something, and that the schema refuses the document altered.
validate() {
  python3 - "$@" <<'EOF'
import copy, json, sys
import jsonschema

schema = json.load(open(sys.argv[1], encoding="utf-8"))
doc = json.load(open(sys.argv[2], encoding="utf-8"))
validator = jsonschema.Draft202012Validator(schema)
problems = [f"{'/'.join(map(str, e.absolute_path))}: {e.message}" for e in validator.iter_errors(doc)]

def filled(where, field):
    value = where.get(field)
    return bool(value) if field != "filter" else isinstance(value, dict)

for field in sys.argv[3:]:
    inner = [t for c in doc.get("categories", []) for t in c["targets"]]
    if not (filled(doc, field) or any(filled(t, field) for t in inner)):
        problems.append(f"{field} is empty: the run proves nothing about it")

altered = []
extra = copy.deepcopy(doc); extra["unnamed_field"] = 0; altered.append(("a field too many", extra))
for field in schema["required"]:
    fewer = copy.deepcopy(doc); del fewer[field]; altered.append((f"no {field}", fewer))
lists = [doc["categories"][0]["targets"]] if doc.get("categories") else [doc.get("targets") or []]
if lists[0]:
    for field in lists[0][0]:
        fewer = copy.deepcopy(doc)
        first = fewer["categories"][0]["targets"][0] if "categories" in fewer else fewer["targets"][0]
        del first[field]
        altered.append((f"a target without {field}", fewer))
for what, other in altered:
    if validator.is_valid(other):
        problems.append(f"the schema takes the document with {what}")
print("\n".join(problems))
sys.exit(1 if problems else 0)
EOF
}

# Each run: a name, the schema, the fields it must fill, then the program's options.
runs=(
  "scan|scan|categories|--cli scan --json"
  "filtered scan|scan|filter kept_in_use|--cli scan --json --older-than 7d --exclude *.iso"
  "dry run|clean|targets|--cli clean --dry-run --json"
  "unattended clean|clean|targets left_alone kept_by_filter filter|--cli clean --yes --json --exclude *.iso"
  "recycling clean|clean|targets recycled|--cli clean --yes --json --recycle --safety safe,recommended,caution"
)
make_junk
before=$(sentinels)
last=""
for run in "${runs[@]}"; do
  IFS='|' read -r name schema fields options <<<"$run"
  make_junk
  # In Temp, a file the program itself writes in the last day is in use; the fields above need
  # one such entry in the filtered scan.
  [ "$name" != "filtered scan" ] || printf 'now' > "$temp_dir/fresh.tmp"
  read -r -a args <<<"$options"
  set -f
  program_run "${args[@]}" >"$fixture/out.json" 2>"$fixture/err.txt"; status=$?
  set +f
  check "$name: the program exits 0 or 1 ($status)" $([ $status -le 1 ]; echo $?)
  # shellcheck disable=SC2086
  last=$(validate "$schemas/$schema.schema.json" "$fixture/out.json" $fields 2>&1); valid=$?
  check "$name: the document is valid by $schema.schema.json and fills $fields" $valid
  [ $valid -eq 0 ] || printf '%s\n' "$last"
  rm -f "$temp_dir/fresh.tmp"
done
check "the user's files and the tree behind a link are unchanged" $([ "$(sentinels)" = "$before" ]; echo $?)

finish "$last"
