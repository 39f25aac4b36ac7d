# Shared by the Windows window tests, which source it: a virtual X display for Wine's windows, the
# scale of the prefix's screen, and a wait for a top-level window by its title. Needs $fixture and
# $runner (cmake/wine-run.sh); sets DISPLAY.
WINDOW_TITLE="Sorvanta Studio v2.0 - Performance & Gaming Suite"

# Starts Xvfb with a screen of $1 pixels (default 1280x900).
start_display() {
  : > "$fixture/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x900}x24" -nolisten tcp 3>"$fixture/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$fixture/display" ] && break
    sleep 0.2
  done
  DISPLAY=:$(head -n1 "$fixture/display")
  export DISPLAY
}

stop_display() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
}

# Waits up to $2 seconds (default 120) for a window titled $1; prints its xwininfo line.
wait_for_window() {
  local title=$1 seconds=${2:-120} line
  for _ in $(seq 1 $((seconds * 2))); do
    line=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | head -n1)
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.5
  done
  return 1
}

# Left, top, width and height of the window titled $1 on the display.
window_geometry() {
  xwininfo -name "$1" 2>/dev/null | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# Makes the prefix ($WINEPREFIX) if it is not there yet and sets its screen to $1 dots per inch,
# the user's display scale on Windows: 96 is 100 %, 120 is 125 %, 144 is 150 %.
set_wine_dpi() {
  "${runner[@]}" cmd /c exit >/dev/null 2>&1
  wineserver -w
  "${runner[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -w
}
