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
  [ -s "$fixture/map.txt" ] && [ -s "$fixture/map-tiles.png" ] && break
  sleep 0.5
done
check "the map of C: is drawn and grabbed" $([ -s "$fixture/map.png" ] && [ -s "$fixture/map-tiles.png" ]; echo $?)
import -display "$DISPLAY" -window root "$fixture/screen.png" 2>/dev/null
check "the display is photographed" $([ -s "$fixture/screen.png" ]; echo $?)
check "the tab says what it measured ($(head -c 200 "$fixture/map.txt" 2>/dev/null))" \
  $(grep -Eq '^[0-9.]+ [KMG]?B in [1-9][0-9]* files and [1-9][0-9]* folders' "$fixture/map.txt"; echo $?)
# The Temp junk, a fifth of the drive, is a Safe target: its tiles are the Safe colour (#10B981)
# shaded, which nothing else on the map is (code is lime, programs sky blue: hues apart). Counted by
# hue and saturation, so the shading's light and dark count alike.
lit=$(python3 - "$fixture/map-tiles.png" <<'PY'
import colorsys, subprocess, sys
raw = subprocess.run(["convert", sys.argv[1], "-depth", "8", "rgb:-"], capture_output=True).stdout
pixels = [raw[i:i + 3] for i in range(0, len(raw) - 2, 3)]
def safe(p):
    h, l, s = colorsys.rgb_to_hls(p[0] / 255, p[1] / 255, p[2] / 255)
    return abs(h * 360 - 160) < 8 and s > 0.4 and l > 0.08
print(f"{sum(map(safe, pixels)) / max(len(pixels), 1):.3f}")
PY
)
check "the junk target is lit on the map in the Safe colour ($lit of it)" \
  $(awk -v g="${lit:-0}" 'BEGIN {exit !(g > 0.1)}'; echo $?)
finish "$(cat "$fixture/map.txt" "$fixture/window.log" 2>/dev/null | tail -20)"
