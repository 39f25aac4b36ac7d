# Shared by the end-to-end scripts, which source it with their own arguments:
#   <program> <fixture dir> [runner...]
# It sets program, fixture and runner, empties the fixture folder and offers check and finish.
program=$1
fixture=$2
shift 2
runner=("$@")
failures=0

check() {
  local what=$1 condition=$2
  if [ "$condition" = 0 ]; then
    echo "ok   - $what"
  else
    echo "FAIL - $what"
    failures=$((failures + 1))
  fi
}

# Ends the script: success, or the count of failed checks and the last output seen.
finish() {
  [ $failures -eq 0 ] || { echo "$failures check(s) failed"; printf '%s\n' "$1"; exit 1; }
}

rm -rf "$fixture"
mkdir -p "$fixture"
# The scripts read the English texts, whatever the display language of the machine running them.
export SORVANTA_LANG=en

# Sets profile, local_dir, roaming_dir and temp_dir to the folders the program will look in: a
# throwaway profile below the fixture natively; under Wine the own profile of a throwaway prefix,
# since Wine hands every program the folders of its prefix.
use_throwaway_profile() {
  if [ ${#runner[@]} -eq 0 ]; then
    profile="$fixture/Users/tester"
    local_dir="$profile/AppData/Local"
    roaming_dir="$profile/AppData/Roaming"
    temp_dir="$local_dir/Temp"
    mkdir -p "$roaming_dir" "$temp_dir" "$fixture/Windows"
    export USERPROFILE="$profile" LOCALAPPDATA="$local_dir" APPDATA="$roaming_dir"
    export TEMP="$temp_dir" SystemRoot="$fixture/Windows" HOME="$profile"
  else
    export WINEPREFIX="$fixture/prefix"
    # Wine links the profile's Documents, Desktop and the like to the Unix home it is started
    # with: a home of the fixture's own, so nothing a test writes there reaches the real one.
    case "${HOME:-}" in
      "$fixture"/*) ;;
      *) export HOME="$fixture/home" ;;
    esac
    mkdir -p "$HOME"
    "${runner[@]}" cmd /c exit >/dev/null 2>&1
    profile=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
    local_dir="$profile/AppData/Local"
    roaming_dir="$profile/AppData/Roaming"
    # Wine points TEMP at the profile's Temp folder.
    temp_dir="$profile/Temp"
    mkdir -p "$temp_dir"
  fi
}

# A Python expression over the JSON document in a file, as doc: json <file> "doc['filter']".
json() { python3 -c "import json, sys; doc = json.load(open(sys.argv[1], encoding='utf-8')); print($2)" "$1"; }

# The program under test, through the runner (Wine on the Windows lane).
program_run() { "${runner[@]}" "$program" "$@"; }

# Output without colour codes and with live-line redraws broken into lines.
plain() { sed 's/\x1b\[[0-9;]*[mK]//g' | tr '\r' '\n'; }
