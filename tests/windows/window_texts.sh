#!/usr/bin/env bash
# The window's text test (ui_window_text_test.exe) with the windows platform, the one the real
# window uses, under Wine on a virtual X display of the given size, in a prefix of its own set to
# the given dots per inch (Wine's LogPixels: 96 is 100 %, 144 is 150 %). Pictures of the screens it
# checks are kept in <fixture dir>/screens/.
# Usage: window_texts.sh <ui_window_text_test.exe> <fixture dir> <display WxH> <dpi> <runner...>
set -uo pipefail
test_program=$1
fixture_dir=$2
display_size=$3
dpi=$4
shift 4
source "$(dirname "$0")/../cli/end_to_end_lib.sh" "$test_program" "$fixture_dir" "$@"
source "$(dirname "$0")/wine_display.sh"

export WINEPREFIX="$fixture/prefix"
unset WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR
start_display "$display_size"
trap 'wineserver -k 2>/dev/null; stop_display' EXIT
set_wine_dpi "$dpi"

# QtTest writes its log to a file: under Wine its standard output does not reach a pipe.
SORVANTA_TEXT_SCREENS="Z:$fixture/screens" "${runner[@]}" "$program" -o "Z:$fixture/test.log,txt" >/dev/null 2>&1
status=$?
check "every text of every screen is drawn whole with the windows platform at $dpi dpi on $display_size" $([ $status -eq 0 ]; echo $?)
check "the screens checked are pictured" $([ -s "$fixture/screens/cleaner.png" ]; echo $?)
finish "$(cat "$fixture/test.log")"
