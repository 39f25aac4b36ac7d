#!/usr/bin/env bash
# The real window of the Windows build, under Wine on a virtual X display of the given size and
# scale: started with no options it opens with the windows platform, whole on the display, scans a
# fixture in the prefix's own profile, and the display is photographed to <fixture dir>/screen.png
# (the window's own grab to scan.png).
# Usage: window_end_to_end.sh <sorvanta.exe> <fixture dir> <display WxH> <dpi> <runner...>
set -uo pipefail
exe=$1
fixture_dir=$2
display_size=$3
dpi=$4
shift 4
source "$(dirname "$0")/../cli/end_to_end_lib.sh" "$exe" "$fixture_dir" "$@"
source "$(dirname "$0")/wine_display.sh"

# The display comes first: Wine's desktop process outlives each program for a few seconds and
# keeps the display it was started with.
export WINEPREFIX="$fixture/prefix"
start_display "$display_size"
trap 'wineserver -k 2>/dev/null; stop_display' EXIT
set_wine_dpi "$dpi"
profile=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
# Wine points TEMP at the profile's Temp folder.
junk="$profile/Temp/sorvanta-window-test"
mkdir -p "$junk"
head -c 3000000 /dev/zero > "$junk/cache.bin"
head -c 1000000 /dev/zero > "$junk/session.tmp"
# Past the day in which what is written in Temp counts as in use.
touch -d '2 days ago' "$junk/cache.bin" "$junk/session.tmp" "$junk"
SORVANTA_SCAN_SNAPSHOT="Z:$fixture/scan" "${runner[@]}" "$program" >"$fixture/window.log" 2>&1 &

line=$(wait_for_window "$WINDOW_TITLE" 180)
check "the window opens with its title" $([ -n "$line" ]; echo $?)
for _ in $(seq 1 240); do
  [ -s "$fixture/scan.txt" ] && break
  sleep 0.5
done
check "the first scan finishes" $([ -s "$fixture/scan.txt" ]; echo $?)
sleep 1
import -display "$DISPLAY" -window root "$fixture/screen.png" 2>/dev/null
check "the display is photographed" $([ -s "$fixture/screen.png" ]; echo $?)

# Whole on the display, which has no taskbar here: 1140 logical pixels wide (the display is wide
# enough for that in both runs) and no taller than the display.
read -r left top width height < <(window_geometry "$WINDOW_TITLE")
screen_width=${display_size%x*}
screen_height=${display_size#*x}
check "the window (${width}x${height}+${left}+${top}) lies whole on the ${display_size} display" \
  $([ "${left:--1}" -ge 0 ] && [ "${top:--1}" -ge 0 ] && [ $((left + width)) -le "$screen_width" ] \
    && [ $((top + height)) -le "$screen_height" ]; echo $?)
check "the window is 1140 logical pixels wide at $dpi dpi ($width)" \
  $([ $((width * 96 / dpi)) -ge 1139 ] 2>/dev/null && [ $((width * 96 / dpi)) -le 1141 ]; echo $?)
scanned=$(sed -n 1p "$fixture/scan.txt" 2>/dev/null)
targets=$(sed -n 2p "$fixture/scan.txt" 2>/dev/null)
check "the scan found the fixture ($scanned, $targets)" \
  $([ -n "$scanned" ] && [ "$scanned" != "0 B" ] && printf '%s' "$targets" | grep -Eq '^[1-9][0-9]* total targets? found'; echo $?)
# The display holds the dark window, not an empty screen or an error box: a good part of it is the
# window's background colour.
dark=$(convert "$fixture/screen.png" -fill white -fuzz 3% +opaque '#0F172A' \
  -fill black -opaque '#0F172A' -format '%[fx:1-mean]' info: 2>/dev/null)
check "the window's dark background fills the screenshot ($dark)" \
  $(awk -v d="${dark:-0}" 'BEGIN { exit !(d > 0.1) }'; echo $?)

# The three header buttons, in the top right quarter of the window's own picture, each carry their
# white text (emoji and words) on their own fill colour: a font engine that measures a glyph wrong
# leaves them blank.
button_text_pixels() {
  local image=$1 colour=$2 area box
  area=$(convert "$image" -format '%[fx:int(w/2)]x%[fx:int(h*0.15)]+%[fx:int(w/2)]+0' info: 2>/dev/null)
  [ "$(convert "$image" -crop "$area" +repage -fill white -opaque "$colour" -fill black +opaque white \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null)" -gt 100 ] 2>/dev/null || { echo 0; return; }
  box=$(convert "$image" -crop "$area" +repage -fill black +opaque "$colour" -fill white -opaque "$colour" \
    -format '%@' info: 2>/dev/null)
  convert "$image" -crop "$area" +repage -crop "$box" +repage -fuzz 12% -fill black +opaque white \
    -fill white -opaque white -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null
}
for button in 'Scan System:#1D4ED8' 'Dry Run:#6D28D9' 'Clean Selected:#047857'; do
  pixels=$(button_text_pixels "$fixture/scan.png" "${button#*:}")
  check "the ${button%:*} button shows its text (${pixels:-0} text pixels)" \
    $([ "${pixels:-0}" -ge 100 ] 2>/dev/null; echo $?)
done

finish "$(cat "$fixture/window.log" 2>/dev/null)"
