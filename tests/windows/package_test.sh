#!/usr/bin/env bash
# What a Windows user downloads, tried under Wine in a fresh prefix with nothing else on its path:
# the zip's folder runs the terminal scan and opens the window (so its DLL set is complete); the
# installer, run silently, installs per user with a Start-menu shortcut and an uninstall entry,
# the installed program runs, and its uninstaller leaves nothing behind.
# Usage: package_test.sh <zip> <setup.exe> <fixture dir>
set -uo pipefail
# Wine takes only an absolute prefix, and the files are opened from other folders below.
zip_file=$(realpath "$1")
setup_file=$(realpath "$2")
source "$(dirname "$0")/../cli/end_to_end_lib.sh" "$zip_file" "$(realpath -m "$3")"
source "$(dirname "$0")/wine_display.sh"

export WINEPREFIX="$fixture/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset WINEPATH
wine_bin=$(command -v wine64 || command -v wine)
"$wine_bin" wineboot -i >/dev/null 2>&1
wineserver -w
profile=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
start_display
trap 'wineserver -k 2>/dev/null; stop_display' EXIT

# Opens the window of $1 and closes it again; 0 when it appeared.
window_opens() {
  "$wine_bin" "$1" >"$fixture/window.log" 2>&1 &
  local found=1
  wait_for_window "$WINDOW_TITLE" 180 >/dev/null && found=0
  wineserver -k 2>/dev/null
  wineserver -w
  return $found
}

# --- the zip -------------------------------------------------------------------------------
unzip -q "$zip_file" -d "$fixture/unzipped"
folder=$(find "$fixture/unzipped" -mindepth 1 -maxdepth 1 -type d | head -n1)
listing=$(cd "$folder" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
for file in ./Qt6Core.dll ./Qt6Gui.dll ./Qt6Widgets.dll ./README.txt ./imageformats/qico.dll ./libgcc_s_seh-1.dll ./libstdc++-6.dll ./libwinpthread-1.dll \
            ./platforms/qwindows.dll ./sorvanta.com ./sorvanta.exe ./styles/qwindowsvistastyle.dll \
            ./licenses/LGPL-3.0-only.txt ./licenses/gcc-runtime-copyright.txt; do
  check "the zip holds $file" $(printf '%s' "$listing" | grep -qF "$file "; echo $?)
done
subsystem() { x86_64-w64-mingw32-objdump -p "$1" | awk '/^Subsystem/ { print $2 }'; }
check "sorvanta.exe is a GUI program (no console from Explorer)" $([ "$(subsystem "$folder/sorvanta.exe")" = 00000002 ]; echo $?)
check "sorvanta.com is its console twin" $([ "$(subsystem "$folder/sorvanta.com")" = 00000003 ]; echo $?)
check "the zip holds no debug symbols" $(! x86_64-w64-mingw32-objdump -h "$folder/Qt6Core.dll" | grep -q debug_info; echo $?)
out=$(cd "$folder" && "$wine_bin" sorvanta.com --cli scan 2>&1); status=$?
check "the unzipped sorvanta.com --cli scan exits 0" $([ $status -eq 0 ]; echo $?)
check "the unzipped program prints its report" $(printf '%s' "$out" | grep -q 'TOTAL RECLAIMABLE'; echo $?)
out_exe=$(cd "$folder" && "$wine_bin" sorvanta.exe --cli scan 2>&1); status=$?
check "the unzipped sorvanta.exe --cli scan exits 0 and prints" \
  $([ $status -eq 0 ] && printf '%s' "$out_exe" | grep -q 'TOTAL RECLAIMABLE'; echo $?)
check "the unzipped sorvanta.exe opens its window" $(window_opens "$folder/sorvanta.exe"; echo $?)

# --- the installer -------------------------------------------------------------------------
"$wine_bin" "$setup_file" /S >/dev/null 2>&1
wineserver -w
install_dir="$profile/AppData/Local/Programs/Sorvanta Studio"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Sorvanta Studio.lnk"
for file in sorvanta.exe sorvanta.com Qt6Widgets.dll platforms/qwindows.dll Uninstall.exe README.txt; do
  check "the installer put $file in place" $([ -f "$install_dir/$file" ]; echo $?)
done
check "the installed files match the zip's" \
  $(diff -r -x Uninstall.exe "$folder" "$install_dir" >/dev/null; echo $?)
check "the Start-menu shortcut exists" $([ -f "$shortcut" ]; echo $?)
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\SorvantaStudio'
entry=$("$wine_bin" reg query "$key" 2>/dev/null | tr -d '\r')
for value in "DisplayName.*Sorvanta Studio" "DisplayVersion.*2\.0\.0" "Publisher.*Sorvanta Studio" \
             "DisplayIcon.*sorvanta\.exe" "UninstallString.*Uninstall\.exe" "EstimatedSize.*REG_DWORD.*0x"; do
  check "the uninstall entry has ${value%%.*}" $(printf '%s' "$entry" | grep -Eq "$value"; echo $?)
done
check "nothing went to the machine-wide uninstall list" \
  $(! "$wine_bin" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\SorvantaStudio' >/dev/null 2>&1; echo $?)
out=$(cd "$install_dir" && "$wine_bin" sorvanta.com --cli scan 2>&1); status=$?
check "the installed program's terminal scan runs" $([ $status -eq 0 ]; echo $?)
check "the installed program opens its window" $(window_opens "$install_dir/sorvanta.exe"; echo $?)

"$wine_bin" "$install_dir/Uninstall.exe" /S >/dev/null 2>&1
wineserver -w
check "the uninstaller removed the program folder" $([ ! -e "$install_dir" ]; echo $?)
check "the uninstaller removed the shortcut" $([ ! -e "$shortcut" ]; echo $?)
check "the uninstaller removed the uninstall entry" $(! "$wine_bin" reg query "$key" >/dev/null 2>&1; echo $?)

finish "$out"
