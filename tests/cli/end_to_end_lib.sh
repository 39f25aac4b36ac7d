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
