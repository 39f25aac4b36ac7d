#!/usr/bin/env bash
# The Space Map tab of the real window of the Windows build, under Wine on a virtual X display:
# started on the prefix's C: drive, with a junk folder in the profile's Temp that the scan offers,
# it draws the map (its own grab in <fixture dir>/map.png, the display in screen.png) and says how
# much it measured; the junk is lit on it in its safety's colour.
# Usage: space_map_end_to_end.sh <sorvanta.exe> <fixture dir> <display WxH> <runner...>
set -uo pipefail
exe=$1
fixture_dir=$2
display_size=$3
shift 3
source "$(dirname "$0")/../cli/end_to_end_lib.sh" "$exe" "$fixture_dir" "$@"
source "$(dirname "$0")/wine_display.sh"

export WINEPREFIX="$fixture/prefix"
start_display "$display_size"
trap 'wineserver -k 2>/dev/null; stop_display' EXIT
set_wine_dpi 96
profile=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
junk="$profile/Temp/sorvanta-map-test"
mkdir -p "$junk"
head -c 200000000 /dev/zero > "$junk/cache.bin"
touch -d '2 days ago' "$junk/cache.bin" "$junk"
SORVANTA_SPACE_MAP='C:\' SORVANTA_SPACE_MAP_SNAPSHOT="Z:$fixture/map" "${runner[@]}" "$program" >"$fixture/window.log" 2>&1 &

line=$(wait_for_window "$WINDOW_TITLE" 180)
check "the window opens with its title" $([ -n "$line" ]; echo $?)
for _ in $(seq 1 480); do
  [ -s "$fixture/map.txt" ] && [ -s "$fixture/map.png" ] && break
  sleep 0.5
done
check "the map of C: is drawn and grabbed" $([ -s "$fixture/map.png" ]; echo $?)
import -display "$DISPLAY" -window root "$fixture/screen.png" 2>/dev/null
check "the display is photographed" $([ -s "$fixture/screen.png" ]; echo $?)
check "the tab says what it measured ($(head -c 200 "$fixture/map.txt" 2>/dev/null))" \
  $(grep -Eq '^[0-9.]+ [KMG]?B in [1-9][0-9]* files and [1-9][0-9]* folders' "$fixture/map.txt"; echo $?)
# The Temp junk is the largest thing on the drive and a Safe or Recommended target: a good part of
# the map is in one of those two safety colours (#10B981, #3B82F6), shaded.
lit=$(convert "$fixture/map.png" -fuzz 35% -fill black +opaque '#10B981' -fill white -opaque '#10B981' \
  -format '%[fx:mean]' info: 2>/dev/null)
lit_blue=$(convert "$fixture/map.png" -fuzz 35% -fill black +opaque '#3B82F6' -fill white -opaque '#3B82F6' \
  -format '%[fx:mean]' info: 2>/dev/null)
check "the junk target is lit on the map (green $lit, blue $lit_blue)" \
  $(awk -v g="${lit:-0}" -v b="${lit_blue:-0}" 'BEGIN {exit !(g > 0.05 || b > 0.05)}'; echo $?)
finish "$(cat "$fixture/map.txt" "$fixture/window.log" 2>/dev/null | tail -20)"
