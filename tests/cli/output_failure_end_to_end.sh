#!/usr/bin/env bash
# Runs the real program with a standard output that cannot be written, over a throwaway profile: a
# full device (/dev/full), a closed descriptor (>&-), and a pipe whose reader is gone while SIGPIPE
# is ignored. Every terminal command then says so in one line on standard error and exits 1; a clean
# told --yes still deletes first, a question that could not be shown deletes nothing. With SIGPIPE
# at its default the program dies of the signal, as command-line tools do.
# Usage: output_failure_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
use_throwaway_profile

# What runs where: Wine hands /dev/full, a closed descriptor and a pipe nobody reads on to the
# program as a standard output whose writes fail, so those cases run in both lanes. The reason is
# then Windows' own message (under Wine "Disk full", "Invalid handle", "Pipe not connected"), so
# that lane checks only that the line carries one, and not the C runtime's "Invalid argument",
# which names no cause. Wine ignores SIGPIPE for the programs it runs: the case of SIGPIPE at its
# default is native only.
native=0
[ ${#runner[@]} -eq 0 ] || native=1
native_check() {
  if [ $native -eq 0 ]; then check "$@"; else echo "skip - $1 (not in the Windows lane)"; fi
}

make_junk() {
  mkdir -p "$temp_dir/session" "$local_dir/npm-cache/_cacache" "$profile/Documents"
  head -c 5000 /dev/zero > "$temp_dir/session/old.tmp"
  head -c 3000 /dev/zero > "$local_dir/npm-cache/_cacache/index"
  printf 'precious' > "$profile/Documents/keep.txt"
  # Past the day in which what is written in Temp counts as in use.
  find "$temp_dir" -mindepth 1 -exec touch -h -d '2 days ago' {} +
}
junk_left() { [ -f "$temp_dir/session/old.tmp" ] && [ -f "$local_dir/npm-cache/_cacache/index" ]; }
junk_gone() { [ ! -e "$temp_dir/session" ] && [ ! -e "$local_dir/npm-cache" ]; }

# Starts the command with its standard output on a pipe whose reading end is already closed, with
# SIGPIPE ignored ($1 = ignore) or at its default ($1 = default); exits with the command's status,
# or 128 + the number of the signal that ended it, as a shell reports it.
unread_pipe() {
  python3 -c '
import os, subprocess, sys
read_end, write_end = os.pipe()
os.close(read_end)
status = subprocess.run(sys.argv[2:], stdout=write_end, stdin=subprocess.DEVNULL,
                        restore_signals=(sys.argv[1] == "default")).returncode
sys.exit(128 - status if status < 0 else status)' "$@"
}

# Runs the program with its standard output sent to $1 (full, closed or unread) and the other
# arguments, input from $input; sets status and err (standard error).
input=/dev/null
status=0
err=
program_into() {
  local where=$1
  shift
  case $where in
    full) "${runner[@]}" "$program" "$@" <"$input" >/dev/full 2>"$fixture/err" ;;
    closed) "${runner[@]}" "$program" "$@" <"$input" >&- 2>"$fixture/err" ;;
    unread) unread_pipe ignore "${runner[@]}" "$program" "$@" 2>"$fixture/err" ;;
  esac
  status=$?
  err=$(cat "$fixture/err")
}

declare -A reason=([full]='No space left on device' [closed]='Bad file descriptor' [unread]='Broken pipe')
# The one line on standard error, with the reason the system gave for output $1.
said_once() {
  local prefix='sorvanta: could not write to standard output: '
  if [ $native -eq 0 ]; then
    [ "$err" = "$prefix${reason[$1]}" ]
  else
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [[ $err == "$prefix"?* ]] && [ "$err" != "${prefix}Invalid argument" ]
  fi
}

make_junk
"${runner[@]}" "$program" --cli scan --json >"$fixture/scan.json" 2>"$fixture/err" </dev/null; status=$?
check "a writable output: the scan exits 0 and says nothing on standard error" $([ $status -eq 0 ] && [ ! -s "$fixture/err" ]; echo $?)

for where in full closed unread; do
  for command in "--cli scan --json" "--cli scan" "--help"; do
    # shellcheck disable=SC2086
    program_into $where $command
    check "$command into $where output exits 1" $([ "$status" -eq 1 ]; echo $?)
    check "... and says why on one line of standard error" $(said_once $where; echo $?)
  done
  for command in "--cli clean --yes --json" "--cli clean --yes"; do
    make_junk
    # shellcheck disable=SC2086
    program_into $where $command
    check "$command into $where output exits 1" $([ "$status" -eq 1 ]; echo $?)
    check "... and says why on one line of standard error" $(said_once $where; echo $?)
    check "... after deleting the junk it was told to" $(junk_gone; echo $?)
    check "... and nothing else" $([ "$(cat "$profile/Documents/keep.txt")" = precious ]; echo $?)
  done
done

# A yes typed to a question that never reached the screen is no answer.
make_junk
printf 'y\n' >"$fixture/yes.txt"
input="$fixture/yes.txt"
program_into full --cli clean
input=/dev/null
check "a clean whose question could not be shown exits 1" $([ "$status" -eq 1 ]; echo $?)
check "... says why on one line" $(said_once full; echo $?)
check "... and deletes nothing" $(junk_left; echo $?)

# SIGPIPE at its default ends the program as it ends other tools: by the signal, with no message.
if [ $native -eq 0 ]; then
  unread_pipe default "$program" --cli scan --json 2>"$fixture/err"; status=$?
fi
native_check "with SIGPIPE at its default a pipe nobody reads ends the program by the signal" \
  $([ "$status" -eq $((128 + 13)) ] && [ ! -s "$fixture/err" ]; echo $?)

finish "$err"
