#!/usr/bin/env bash
# Runs the real program's scan and clean over a profile shaped like a lived-in one: the uninstall
# entries that common installers write, their programs' settings and saves, Windows' own folders,
# a portable tool and a game with no entry at all, tools run from the search path (PATH) that no
# entry names, the user's known folders, and one real
# leftover, with the shader caches graphics drivers keep in LocalLow beside a game's saves there.
# Only the leftover and the caches are offered; the user's data is offered under no spelling of TEMP,
# APPDATA or LOCALAPPDATA, and a clean with TEMP one level too high changes none of it. An
# installer unpacking in Temp keeps its files through a clean that takes the old junk beside it.
# Natively there is no registry: the profile comes through USERPROFILE and the other variables,
# and only the recency and Windows-folder signals keep folders from looking abandoned.
# Usage: real_profile_end_to_end.sh <program> <fixture dir> [runner...]
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"
wine=0
[ ${#runner[@]} -eq 0 ] || wine=1

# Under Wine the profile's Documents, Pictures... are links into the Unix home the prefix is made
# with; a home inside the fixture keeps them there.
home="$fixture/home"
mkdir -p "$home"/{Desktop,Documents,Downloads,Music,Pictures,Videos}
export HOME="$home"
use_throwaway_profile
[ $wine -eq 1 ] || home="$profile"

# The user's files. What keeps each one's folder from looking abandoned:
#   system     a folder of Windows' own or a vendor's shared one
#   installed  an uninstall entry, Store package or sign-in command claims it (natively nothing
#              does: fresh files)
#   recent     nothing claims it; it was used lately
#   onpath     nothing claims it and it is old, but the search path runs a program from it
#   lived      nothing claims it, nothing runs it, it is a year old: only what it holds (a program,
#              a key, a wallet, a save, settings, a session) tells it is not junk
#   own        a known folder of the profile, or the Unix home behind Wine's drive Z:
# Sizes are sparse; "~/" is the Unix home.
user_files=$(cat <<'EOF'
system    40M  AppData/Local/Programs/Microsoft VS Code/Code.exe
system    1K   AppData/Local/Programs/Microsoft VS Code/resources/app/package.json
system    30M  AppData/Local/Programs/Python/Python312/python312.dll
system    2K   AppData/Local/Programs/Python/Python312/Lib/site-packages/requests/__init__.py
system    30M  AppData/Local/Programs/signal-desktop/Signal.exe
system    8M   AppData/Local/Comms/UnistoreDB/store.vol
system    6M   AppData/Local/Packages/SpotifyAB.SpotifyMusic_zpdnekdrzrea0/LocalState/Spotify/prefs.db
system    1K   AppData/Local/Google/Chrome/User Data/Default/Bookmarks
system    40K  AppData/Local/Google/Chrome/User Data/Default/Login Data
system    6M   AppData/Local/Google/Chrome/User Data/Default/History
installed 25M  AppData/Roaming/.minecraft/versions/1.21/1.21.jar
installed 2M   AppData/Roaming/.minecraft/saves/New World/region/r.0.0.mca
installed 28M  AppData/Roaming/EldenRing/76561198012345678/ER0000.sl2
installed 6M   AppData/Roaming/StardewValley/Saves/Farmer_123456789/Farmer_123456789
installed 8M   AppData/Roaming/Apple Computer/MobileSync/Backup/00008110-000A1B2C3D4E/Manifest.db
installed 6M   AppData/Roaming/Apple Computer/MobileSync/Backup/00008110-000A1B2C3D4E/3f/3f2a9c
installed 6M   AppData/Roaming/Apple Computer/Logs/CrashReporter/MobileDevice-2024-05-02.ips
installed 6M   AppData/Roaming/obs-studio/basic/scenes/Untitled.json
installed 6M   AppData/Roaming/JetBrains/IntelliJIdea2024.2/options/other.xml
installed 6M   AppData/Roaming/Thunderbird/Profiles/k3x9w2.default-release/Mail/Local Folders/Inbox
installed 10M  AppData/Roaming/Thunderbird/Profiles/k3x9w2.default-release/places.sqlite
installed 6M   AppData/Roaming/Signal/sql/db.sqlite
installed 40M  AppData/Roaming/Telegram Desktop/Telegram.exe
installed 6M   AppData/Roaming/Telegram Desktop/tdata/key_datas
installed 6M   AppData/Roaming/Code/User/globalStorage/state.vscdb
installed 1K   AppData/Roaming/Code/User/settings.json
installed 6M   AppData/Roaming/Bitwarden/data.json
installed 6M   AppData/Roaming/Spotify/Users/ana-user/local-files.bnk
installed 64M  AppData/Local/Docker/wsl/data/ext4.vhdx
installed 25M  AppData/Local/Package Cache/{2f7b6e1c-3c7d-4f6b-9c1e-8d1f0b5a7e21}/python-3.12.4-amd64.exe
installed 6M   AppData/Local/TrayClock/TrayClock.exe
recent    6M   AppData/Local/FactoryGame/Saved/SaveGames/76561198012345678/Factory_autosave_0.sav
recent    6M   AppData/Local/FactoryGame/Saved/Logs/FactoryGame.log
recent    1K   AppData/Roaming/Godot/editor_settings-4.3.tres
recent    70M  AppData/Roaming/Godot/export_templates/4.3.stable/windows_release_x86_64.exe
lived     6M   AppData/Local/Discord/app-1.0.9/Discord.exe
lived     1M   AppData/Local/Discord/Update.exe
lived     6M   AppData/Local/Postman/app-10.24.0/Postman.exe
lived     6M   AppData/Local/Android/Sdk/platform-tools/adb.exe
lived     6M   AppData/Roaming/uv/python/cpython-3.12.4/python.exe
lived     1K   AppData/Roaming/gnupg/private-keys-v1.d/5F2A6E1B9C3D.key
lived     6M   AppData/Roaming/gnupg/pubring.kbx
lived     1K   AppData/Roaming/.ssh/id_ed25519
lived     6M   AppData/Roaming/.ssh/known_hosts
lived     6M   AppData/Local/mkcert/rootCA-key.pem
lived     6M   AppData/Roaming/Bitcoin/wallets/wallet.dat
lived     6M   AppData/Roaming/Bitcoin/debug.log
lived     1K   AppData/Roaming/Electrum/wallets/default_wallet
lived     6M   AppData/Roaming/Electrum/cache/headers
lived     6M   AppData/Roaming/Notepad++/backup/new 1@2025-10-01_101500
lived     6M   AppData/Roaming/Sublime Text/Local/Session.sublime_session
lived     1K   AppData/Roaming/KeePass/KeePass.config.xml
lived     6M   AppData/Roaming/KeePass/logs/keepass.log
lived     6M   AppData/Roaming/FileZilla/sitemanager.xml
lived     6M   AppData/Roaming/discord/Local Storage/leveldb/000005.ldb
lived     6M   AppData/Local/TrayTool/traytool.dll
lived     6M   AppData/Roaming/Nightly Backup/backup.vbs
lived     6M   AppData/Roaming/JTool/jtool.jar
lived     6M   AppData/Local/PsTools/Run-Sync.ps1
lived     6M   AppData/LocalLow/Team Cherry/Hollow Knight/user1.dat
lived     1K   AppData/LocalLow/Sun/Java/Deployment/deployment.properties
onpath    6M   AppData/Local/Volta/bin/volta.exe
onpath    6M   AppData/Roaming/fnm/aliases/default/node.exe
own       6M   Documents/Passwords.kdbx
own       2M   Documents/thesis.docx
own       6M   Saved Games/Larian Studios/Baldur's Gate 3/PlayerProfiles/Public/Savegames/Story/quicksave.lsv
own       4M   Pictures/2024/holiday.jpg
own       1K   ~/.ssh/id_ed25519
EOF
)

# The uninstall entries those programs' installers write: list, key, DisplayName, Publisher,
# InstallLocation, DisplayIcon, UninstallString. Steam and other 32-bit installers land in the
# 32-bit view; per-user installers in HKCU.
uninstall_entries=$(cat <<'EOF'
HKLM32|{A3B8E6F0-6E52-4B5E-AE1D-8E2F5C1F9A33}|Minecraft Launcher|Mojang|C:\Program Files (x86)\Minecraft Launcher\|C:\Program Files (x86)\Minecraft Launcher\MinecraftLauncher.exe|MsiExec.exe /X{A3B8E6F0-6E52-4B5E-AE1D-8E2F5C1F9A33}
HKLM32|Steam App 1245620|ELDEN RING|FromSoftware|C:\Program Files (x86)\Steam\steamapps\common\ELDEN RING|C:\Program Files (x86)\Steam\steam\games\b6e1a23c05f1f6c0.ico|"C:\Program Files (x86)\Steam\steam.exe" steam://uninstall/1245620
HKLM32|Steam App 413150|Stardew Valley|ConcernedApe|C:\Program Files (x86)\Steam\steamapps\common\Stardew Valley|C:\Program Files (x86)\Steam\steam\games\35d5d7e0c7c1.ico|"C:\Program Files (x86)\Steam\steam.exe" steam://uninstall/413150
HKLM64|{C0E9A1F4-2D2B-4B1E-9A56-6B6E5C8E1F10}|iTunes|Apple Inc.|C:\Program Files\iTunes\|C:\Windows\Installer\{C0E9A1F4-2D2B-4B1E-9A56-6B6E5C8E1F10}\iTunesIco.ico|MsiExec.exe /I{C0E9A1F4-2D2B-4B1E-9A56-6B6E5C8E1F10}
HKLM64|OBS Studio|OBS Studio|OBS Project|C:\Program Files\obs-studio|C:\Program Files\obs-studio\bin\64bit\obs64.exe|C:\Program Files\obs-studio\uninstall.exe
HKLM64|Mozilla Thunderbird 128.3.0 (x64 en-US)|Mozilla Thunderbird (x64 en-US)|Mozilla|C:\Program Files\Mozilla Thunderbird|C:\Program Files\Mozilla Thunderbird\thunderbird.exe,0|"C:\Program Files\Mozilla Thunderbird\uninstall\helper.exe"
HKLM64|Docker Desktop|Docker Desktop|Docker Inc.|C:\Program Files\Docker\Docker|C:\Program Files\Docker\Docker\Docker Desktop Installer.exe|"C:\Program Files\Docker\Docker\Docker Desktop Installer.exe" uninstall
HKLM32|IntelliJ IDEA 2024.2.1|IntelliJ IDEA 2024.2.1|JetBrains s.r.o.|C:\Program Files\JetBrains\IntelliJ IDEA 2024.2.1|C:\Program Files\JetBrains\IntelliJ IDEA 2024.2.1\bin\idea64.exe|C:\Program Files\JetBrains\IntelliJ IDEA 2024.2.1\bin\Uninstall.exe
HKLM64|{7E8B2C5D-0F4A-4C36-B1D9-2F6A8E3C4B57}|KeePassXC|KeePassXC Team|C:\Program Files\KeePassXC\|C:\Program Files\KeePassXC\KeePassXC.exe|MsiExec.exe /X{7E8B2C5D-0F4A-4C36-B1D9-2F6A8E3C4B57}
HKCU|7d96caee-06e6-597c-9f2f-c7bb2e0948b4|Signal 7.27.0|Signal Messenger, LLC|%LOCALAPPDATA%\Programs\signal-desktop|%LOCALAPPDATA%\Programs\signal-desktop\Signal.exe,0|"%LOCALAPPDATA%\Programs\signal-desktop\Uninstall Signal.exe" /currentuser
HKCU|{53F49750-6209-4FBF-9CA8-7A333C87D1ED}_is1|Telegram Desktop|Telegram FZ-LLC|%APPDATA%\Telegram Desktop\|%APPDATA%\Telegram Desktop\Telegram.exe|"%APPDATA%\Telegram Desktop\unins000.exe"
HKCU|{771FD6B0-FA20-440A-A002-3B3BAC16DC50}_is1|Microsoft Visual Studio Code (User)|Microsoft Corporation|%LOCALAPPDATA%\Programs\Microsoft VS Code\|%LOCALAPPDATA%\Programs\Microsoft VS Code\Code.exe|"%LOCALAPPDATA%\Programs\Microsoft VS Code\unins000.exe"
HKCU|{2f7b6e1c-3c7d-4f6b-9c1e-8d1f0b5a7e21}|Python 3.12.4 (64-bit)|Python Software Foundation||%LOCALAPPDATA%\Package Cache\{2f7b6e1c-3c7d-4f6b-9c1e-8d1f0b5a7e21}\python-3.12.4-amd64.exe,0|"%LOCALAPPDATA%\Package Cache\{2f7b6e1c-3c7d-4f6b-9c1e-8d1f0b5a7e21}\python-3.12.4-amd64.exe"  /uninstall
HKCU|173e6b3d-5f5d-5a37-9a2a-0e4b1b5c3f2a|Bitwarden 2024.9.0|Bitwarden Inc.|%LOCALAPPDATA%\Programs\Bitwarden|%LOCALAPPDATA%\Programs\Bitwarden\Bitwarden.exe,0|"%LOCALAPPDATA%\Programs\Bitwarden\Uninstall Bitwarden.exe" /currentuser
HKCU|toolbox|JetBrains Toolbox|JetBrains s.r.o.|%LOCALAPPDATA%\JetBrains\Toolbox|%LOCALAPPDATA%\JetBrains\Toolbox\bin\jetbrains-toolbox.exe|"%LOCALAPPDATA%\JetBrains\Toolbox\bin\Uninstall.exe"
EOF
)

# The path on this side of a profile-relative name.
unix_path() { case $1 in "~/"*) printf '%s/%s' "$home" "${1#\~/}" ;; *) printf '%s/%s' "$profile" "$1" ;; esac; }
# The folder that holds a user file as a whole: an application folder of Local, Roaming or LocalLow,
# or the first folder of the profile or home.
top_folder() {
  case $1 in
    AppData/Local/*/* | AppData/Roaming/*/* | AppData/LocalLow/*/*) printf '%s' "$(unix_path "$(printf '%s' "$1" | cut -d/ -f1-3)")" ;;
    "~/"*) printf '%s/%s' "$home" "$(printf '%s' "${1#\~/}" | cut -d/ -f1)" ;;
    *) printf '%s/%s' "$profile" "$(printf '%s' "$1" | cut -d/ -f1)" ;;
  esac
}

make_profile() {
  local class size path file
  while read -r class size path; do
    file=$(unix_path "$path")
    mkdir -p "$(dirname "$file")"
    printf '%s\n' "$path" > "$file"
    truncate -s "$size" "$file"
    # Nothing but what a folder holds keeps it natively, where no uninstall entry claims anything.
    if [ "$class" != recent ]; then
      touch -d '1 year ago' "$file"
    fi
    printf '%s\t%s\n' "$(top_folder "$path")" "$file" >> "$fixture/user-files.tsv"
  done <<< "$user_files"
  # The real leftover: a year untouched, measured to its deepest file.
  leftover="$roaming_dir/Gone Studio"
  mkdir -p "$leftover/Cache/shaders/d3d12/pipeline" "$leftover/Logs" "$local_dir/Temp"
  truncate -s 7M "$leftover/Cache/f_00a1b2"
  truncate -s 3M "$leftover/Cache/shaders/d3d12/pipeline/0123456789abcdef_0"
  printf 'last run 2025\n' > "$leftover/Logs/launcher.log"
  find "$leftover" -exec touch -d '1 year ago' {} +
  leftover_bytes=$(find "$leftover" -type f -printf '%s\n' | awk '{ n += $1 } END { print n }')
  # Junk of the catalogue beside the user's data, just as old.
  mkdir -p "$local_dir/npm-cache/_cacache/content-v2"
  truncate -s 2M "$local_dir/npm-cache/_cacache/content-v2/blob"
  find "$local_dir/npm-cache" -exec touch -d '1 year ago' {} +
  # The drivers' shader caches in LocalLow, each measured to its deepest file.
  local_low="$profile/AppData/LocalLow"
  nvidia_cache="$local_low/NVIDIA/PerDriverVersion/DXCache"
  intel_cache="$local_low/Intel/ShaderCache"
  mkdir -p "$nvidia_cache/0a1b" "$intel_cache"
  head -c 123456 /dev/zero > "$nvidia_cache/GameA_dx12.nvph"
  head -c 654 /dev/zero > "$nvidia_cache/0a1b/index.bin"
  head -c 77777 /dev/zero > "$intel_cache/pipeline.bin"
}
# The size the scan offers for the target whose path ends with the LocalLow-relative folder $2.
local_low_offer() {
  json "$1" "[t['size_bytes'] for c in doc['categories'] for t in c['targets'] if t['path'].replace(chr(92), '/').endswith('AppData/LocalLow/$2')]"
}

# Writes the uninstall entries with the real reg.exe, in one start of Wine.
add_uninstall_entries() {
  local list key name publisher location icon uninstall bat="$fixture/entries.bat" value field
  printf '@echo off\r\n' > "$bat"
  while IFS='|' read -r list key name publisher location icon uninstall; do
    local where=HKCU view=()
    case $list in HKLM32) where=HKLM view=(/reg:32) ;; HKLM64) where=HKLM ;; esac
    for field in DisplayName:"$name" Publisher:"$publisher" InstallLocation:"$location" DisplayIcon:"$icon" UninstallString:"$uninstall"; do
      value=${field#*:}
      [ -n "$value" ] || continue
      # reg.exe reads \" as a quote and a backslash before the closing quote as an escape.
      value=${value//\"/\\\"}
      [ "${value: -1}" != '\' ] || value="$value\\"
      printf 'reg add "%s\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%s" %s /v %s /t REG_SZ /d "%s" /f >nul\r\n' \
        "$where" "$key" "${view[*]}" "${field%%:*}" "$value" >> "$bat"
    done
  done <<< "$uninstall_entries"
  "${runner[@]}" cmd /c "$(windows_path "$bat")" >/dev/null 2>&1
}

windows_path() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }
# The Windows spelling of a profile-relative folder ("" is the profile itself).
windows_spelling() { local p=${1//\//\\}; printf '%%USERPROFILE%%%s' "${p:+\\$p}"; }

# Runs the program with one variable set as the user's shell would: inside Windows through a .bat
# (Wine sets the standard folders afresh for every program it starts), natively in its environment.
program_with() {
  local variable=$1 value=$2
  shift 2
  if [ $wine -eq 0 ]; then
    env "$variable=$value" "$program" "$@"
    return
  fi
  local exe=$program bat="$fixture/run.bat"
  [ ! -f "${program%.exe}.com" ] || exe="${program%.exe}.com"
  printf '@echo off\r\nset "%s=%s"\r\n"%s" %s\r\nexit /b %%ERRORLEVEL%%\r\n' "$variable" "$value" "$(windows_path "$exe")" "$*" > "$bat"
  "${runner[@]}" cmd /c "$(windows_path "$bat")"
}

# The targets of a scan or clean document that are, hold or lie inside a folder of the user's
# data, one per line ("path  [name]"); nothing when there are none.
offered_user_data() {
  python3 - "$1" "$fixture/user-files.tsv" "${WINEPREFIX:-}" <<'PY'
import json, os, sys
doc = json.load(open(sys.argv[1], encoding='utf-8'))
tops = {os.path.realpath(line.split('\t')[0]).lower() for line in open(sys.argv[2], encoding='utf-8')}
prefix = sys.argv[3]
def unix(path):
    if prefix and len(path) > 2 and path[1] == ':':
        drive = path[0].lower()
        path = (prefix + '/drive_' + drive if drive != 'z' else '') + path[2:].replace('\\', '/')
    return os.path.realpath(os.path.normpath(path)).lower()
targets = doc['targets'] if 'categories' not in doc else [t for c in doc['categories'] for t in c['targets']]
for t in targets:
    p = unix(t['path'])
    if any(p == u or p.startswith(u + '/') or u.startswith(p + '/') for u in tops):
        print(t['path'], '[%s]' % t.get('name', t['id']))
PY
}
# Whether the last spelling's scan wrote this line on standard error (Windows ends lines with CR LF).
said() { tr -d '\r' < "$fixture/spelling.err" | grep -qxF "$1"; }

# Registers the tools that have no uninstall entry as their installers do: the onpath ones on the
# user's search path (HKCU\Environment, which Windows appends to the system's; natively PATH), and
# TrayClock as a command started at every sign-in (HKCU's Run list; natively there is none).
register_tools_without_entries() {
  if [ $wine -eq 0 ]; then
    export PATH="$PATH:$local_dir/Volta/bin:$roaming_dir/fnm/aliases/default"
    return
  fi
  "${runner[@]}" reg add 'HKCU\Environment' /v PATH /t REG_EXPAND_SZ \
    /d '%LOCALAPPDATA%\Volta\bin;%APPDATA%\fnm\aliases\default' /f >/dev/null 2>&1
  "${runner[@]}" reg add 'HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Run' /v TrayClock /t REG_SZ \
    /d "C:\\users\\$(basename "$profile")\\AppData\\Local\\TrayClock\\TrayClock.exe --minimized" /f >/dev/null 2>&1
}

make_profile
[ $wine -eq 0 ] || add_uninstall_entries
register_tools_without_entries

# --- A plain scan offers the leftover, whole, and nothing else of the profile ---------------------
"${runner[@]}" "$program" --cli scan --json >"$fixture/scan.json" 2>"$fixture/scan.err"; status=$?
check "the scan exits 0" $([ $status -eq 0 ]; echo $?)
check "the only leftover offered is Gone Studio" $([ "$(json "$fixture/scan.json" \
  "[t['name'] for c in doc['categories'] for t in c['targets'] if t['name'].startswith('Orphaned AppData')]")" = \
  "['Orphaned AppData: Gone Studio']" ]; echo $?)
check "its size is the whole tree's ($leftover_bytes bytes)" $([ "$(json "$fixture/scan.json" \
  "[t['size_bytes'] for c in doc['categories'] for t in c['targets'] if t['name'] == 'Orphaned AppData: Gone Studio']")" = \
  "[$leftover_bytes]" ]; echo $?)
offered=$(offered_user_data "$fixture/scan.json" 2>&1)
check "nothing offered holds user data${offered:+: $offered}" $([ -z "$offered" ]; echo $?)
check "NVIDIA's LocalLow shader cache is offered itself, at its size" \
  $([ "$(local_low_offer "$fixture/scan.json" NVIDIA/PerDriverVersion/DXCache)" = "[$((123456 + 654))]" ]; echo $?)
check "Intel's LocalLow shader cache is offered itself, at its size" \
  $([ "$(local_low_offer "$fixture/scan.json" Intel/ShaderCache)" = "[77777]" ]; echo $?)
check "no folder above a LocalLow cache is offered" $([ "$(json "$fixture/scan.json" "[t['path'] for c in doc['categories'] \
  for t in c['targets'] if t['path'].replace(chr(92), '/').rstrip('/').split('/')[-1] in ('LocalLow', 'NVIDIA', 'PerDriverVersion', 'Intel')]")" = "[]" ]; echo $?)

# --- Every spelling of a folder one level off offers none of the user's data, and says so ---------
# Profile-relative folders: Local itself, AppData, Local with a trailing separator, Temp's parent,
# LocalLow, two known folders, the profile.
spellings=("AppData/Local" "AppData" "AppData/Local/" "AppData/Local/Temp/.." "AppData/LocalLow" "Documents" "Saved Games" "")
for variable in TEMP APPDATA LOCALAPPDATA; do
  values=()
  for relative in "${spellings[@]}"; do
    if [ $wine -eq 1 ]; then values+=("$(windows_spelling "$relative")"); else values+=("$profile${relative:+/$relative}"); fi
  done
  # Wine's drive Z: reaches the Unix home behind the profile's links.
  [ $variable != TEMP ] || [ $wine -eq 0 ] || values+=("$(windows_path "$home")")
  for index in "${!values[@]}"; do
    value=${values[$index]}
    program_with "$variable" "$value" --cli scan --json >"$fixture/spelling.json" 2>"$fixture/spelling.err"; status=$?
    offered=$(offered_user_data "$fixture/spelling.json" 2>&1)
    check "$variable=$value: the scan exits 0 and offers no user data${offered:+: $offered}" \
      $([ $status -eq 0 ] && [ -z "$offered" ]; echo $?)
    # The variable's value as Windows expands it, for the notice.
    shown=$value
    [ $wine -eq 0 ] || shown=$(printf '%s' "$value" | sed "s/%USERPROFILE%/C:\\\\users\\\\$(basename "$profile")/")
    resolved=$(realpath -m "$profile/${spellings[$index]:-.}")
    if [ $variable = TEMP ]; then
      temp_rows=$(json "$fixture/spelling.json" "[t['id'] for c in doc['categories'] for t in c['targets'] \
        if c['category'] == 'Suspicious Temp Executables' or t['id'].startswith('sys_user_temp')]")
      check "$variable=$value: the temporary folder is skipped and named" $(said \
        "TEMP points at $shown, which is not a temporary folder; skipped" && [ "$temp_rows" = "[]" ]; echo $?)
    elif [ "$resolved" = "$local_dir" ] || [ "$resolved" = "$roaming_dir" ]; then
      check "$variable=$value: an application-data folder is searched without a word" \
        $(grep -q 'which is not an application-data folder' "$fixture/spelling.err"; [ $? -ne 0 ]; echo $?)
    else
      check "$variable=$value: the folder is not searched, and the scan says so" $(said \
        "$variable points at $shown, which is not an application-data folder; its leftovers are not searched"; echo $?)
    fi
  done
done

# --- A real clean with TEMP at Local changes no user file -----------------------------------------
# Natively the clean sees everything but the fixture read-only, where a private mount namespace
# can be made, so a wrong deletion outside it fails instead of happening. Every safety level is
# named, so the clean takes the Caution leftover as well.
confined() {
  if unshare -m true 2>/dev/null; then
    unshare -m --propagation private sh -c '
      mount --bind "$0" "$0" || exit 125
      cut -d" " -f5 /proc/self/mountinfo | grep -vE "^/(proc|sys|dev)(/|$)" | while read -r point; do
        [ "$point" = "$0" ] || mount -o remount,bind,ro "$point" 2>/dev/null
      done
      exec "$@"' "$(realpath "$fixture")" "$@"
  else
    "$@"
  fi
}
cut -f2 "$fixture/user-files.tsv" | tr '\n' '\0' | xargs -0 sha1sum > "$fixture/user-files.sha1"
if [ $wine -eq 1 ]; then
  temp_value=$(windows_spelling AppData/Local)
  program_with TEMP "$temp_value" --cli clean --yes --json --safety safe,recommended,caution >"$fixture/clean.json" 2>"$fixture/clean.err"; status=$?
else
  temp_value=$local_dir
  confined env TEMP="$temp_value" "$program" --cli clean --yes --json --safety safe,recommended,caution >"$fixture/clean.json" 2>"$fixture/clean.err"; status=$?
fi
check "the clean with TEMP=$temp_value exits 0" $([ $status -eq 0 ]; echo $?)
changed=$(sha1sum --quiet -c "$fixture/user-files.sha1" 2>&1)
check "every user file is there with its checksum${changed:+: $changed}" $([ -z "$changed" ]; echo $?)
offered=$(offered_user_data "$fixture/clean.json" 2>&1)
check "the clean handled nothing that holds user data${offered:+: $offered}" $([ -z "$offered" ]; echo $?)
check "the leftover went" $([ ! -e "$leftover" ]; echo $?)
check "the catalogue's npm cache went" $([ ! -e "$local_dir/npm-cache/_cacache/content-v2/blob" ]; echo $?)
check "the LocalLow shader caches went, LocalLow itself stays" \
  $([ ! -e "$nvidia_cache" ] && [ ! -e "$intel_cache" ] && [ -d "$local_low" ]; echo $?)

# --- An installer at work in Temp keeps its payload; a year-old one and old junk go ----------------
mkdir -p "$temp_dir/setup-4711" "$temp_dir/setup-2025"
head -c 300000 /dev/urandom > "$temp_dir/setup-4711/setup.exe"
head -c 900000 /dev/urandom > "$temp_dir/setup-4711/payload.cab"
head -c 300000 /dev/urandom > "$temp_dir/setup-2025/setup.exe"
head -c 4096 /dev/urandom > "$temp_dir/session.tmp"
touch -d '1 year ago' "$temp_dir/setup-2025/setup.exe" "$temp_dir/setup-2025" "$temp_dir/session.tmp"
sha1sum "$temp_dir/setup-4711/"* > "$fixture/installer.sha1"
"${runner[@]}" "$program" --cli scan --json >"$fixture/temp-scan.json" 2>"$fixture/temp-scan.err"; status=$?
at_work=$(json "$fixture/temp-scan.json" "[t['path'] for c in doc['categories'] for t in c['targets'] \
  if 'setup-4711' in t['path']]")
kept=$(json "$fixture/temp-scan.json" "[t['kept_in_use'] for c in doc['categories'] for t in c['targets'] \
  if t['id'].startswith('sys_user_temp')]")
check "the scan offers nothing of the installer at work" $([ $status -eq 0 ] && [ "$at_work" = "[]" ]; echo $?)
check "the scan says what it kept in Temp: $kept" $(printf '%s' "$kept" | grep -q "Kept [0-9]* items\? changed in the last 24 hours"; echo $?)
"${runner[@]}" "$program" --cli scan --color never >"$fixture/temp-scan.txt" 2>&1
check "the plain scan says so too" $(grep -q "Kept [0-9]* items\? changed in the last 24 hours" "$fixture/temp-scan.txt"; echo $?)
"${runner[@]}" "$program" --cli clean --yes --json >"$fixture/temp-clean.json" 2>"$fixture/temp-clean.err"; status=$?
check "the clean of Temp exits 0" $([ $status -eq 0 ]; echo $?)
changed=$(sha1sum --quiet -c "$fixture/installer.sha1" 2>&1)
check "the installer at work keeps every file${changed:+: $changed}" $([ -z "$changed" ]; echo $?)
check "the year-old installer and the old session file went" \
  $([ ! -e "$temp_dir/setup-2025" ] && [ ! -e "$temp_dir/session.tmp" ]; echo $?)
check "the temporary folder is still there" $([ -d "$temp_dir" ]; echo $?)

finish "$(cat "$fixture/clean.json" "$fixture/clean.err" "$fixture/temp-clean.json" "$fixture/temp-clean.err" 2>/dev/null)"
