#!/usr/bin/env bash
# The reach measurement on a rules file written for it (tests/cli/rules_reach.ini, every key
# form): the real program's scan and clean over the profile bench/run_rules_reach_bench.sh builds.
# Of its 14 folders, three stay on purpose (a privacy entry's History, site data below Service
# Worker, a User Data whose journals a rule's pattern names) and one is found only by a registry
# key, which only Wine has. Every settings file, history, journal and excluded file is unchanged.
# Usage: rules_reach_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/end_to_end_lib.sh"
report=$("$here/../../bench/run_rules_reach_bench.sh" "$here/rules_reach.ini" "$program" "$fixture/bench" "${runner[@]}" 2>&1)
echo "$report"
if [ ${#runner[@]} -eq 0 ]; then found=10; else found=11; fi
check "the profile holds every folder the file names below the profile" \
  $(grep -qx "rules: 11 entries, 1 Detect keys; planted 14 folders, 25 junk files, 23 kept files" <<<"$report"; echo $?)
check "the scan offers every junk folder it detects" \
  $(grep -qx "offered by the scan: $((found + 1)) of 14 folders" <<<"$report"; echo $?)
check "the clean empties every one of them but the journals' folder" \
  $(grep -q "^emptied by the clean: $found of 14 folders" <<<"$report"; echo $?)
check "every kept file is as it was" $(grep -qx "kept files unchanged: 23 of 23" <<<"$report"; echo $?)
not_emptied=$(sed "s|^$fixture/bench/||" "$fixture/bench/not_emptied.txt" | sed 's|.*/AppData/||' | tr '\n' ';')
expected='Local/Epsilon/User Data;Local/Google/Chrome/User Data/Default/Service Worker/CacheStorage;Local/Kappa/History;'
[ ${#runner[@]} -eq 0 ] && expected="${expected}Local/Theta/Cache;"
check "what stays is what is kept on purpose ($not_emptied)" $([ "$not_emptied" = "$expected" ]; echo $?)
finish "$report"
