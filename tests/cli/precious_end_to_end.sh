#!/bin/bash
# Usage: precious_end_to_end.sh <program> <fixture dir> [runner...]
# The real program's unattended clean of every safety level with a hostile rules file, over a
# profile where keys, wallets, saves, drafts, mailboxes and documents lie below folders named like
# junk and in a person's own places: every one of them stays byte for byte, and the year-old
# folder of real caches and logs beside them, and the junk the rules name, still go.
source "$(dirname "$0")/end_to_end_lib.sh"
use_throwaway_profile
local_low="$profile/AppData/LocalLow"
mkdir -p "$local_low" "$profile/Documents" "$profile/Desktop" "$profile/OneDrive"

# A file of 100 random bytes, or of the given content.
put() {
  mkdir -p "$(dirname "$1")"
  if [ -n "${2:-}" ]; then printf '%s' "$2" > "$1"; else head -c 100 /dev/urandom > "$1"; fi
}
key_dir="$fixture/keys"
mkdir -p "$key_dir"
ssh-keygen -q -t ed25519 -N '' -C e2e -f "$key_dir/id_ed25519"
python3 - "$key_dir/plan.xlsx" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("[Content_Types].xml", "<Types/>")
    z.writestr("xl/workbook.xml", "<workbook/>")
PY

# Leftovers no program claims, each with a cache big enough to be considered.
for app in "$roaming_dir/WalletApp" "$local_dir/KeyTool" "$local_dir/OldGame" "$local_dir/Editor" \
           "$local_dir/GameX" "$roaming_dir/Mail" "$roaming_dir/Tracker" "$roaming_dir/Hidden Key"; do
  mkdir -p "$app/Cache"
  truncate -s 6M "$app/Cache/data_1"
done
put "$roaming_dir/WalletApp/logs/wallet.dat"
mkdir -p "$local_dir/KeyTool/tmp" && cp "$key_dir/id_ed25519" "$local_dir/KeyTool/tmp/id_rsa"
put "$local_dir/OldGame/Cache/profile.sav"
put "$local_dir/Editor/Temp/unsaved draft.md" "# half a chapter"
put "$local_dir/GameX/Crash Reports/savegame.sav"
put "$roaming_dir/Mail/Cache/mailbox.mbox" "From a@example.org Mon Jan  1 00:00:00 2024"
put "$roaming_dir/Tracker/LOGS/data.db"
# A key named as a cache names its entries.
cp "$key_dir/id_ed25519" "$roaming_dir/Hidden Key/Cache/f_00a1b2"
# The real leftover: Chromium's cache files, a crash report and logs.
gone="$roaming_dir/Gone Chat"
for file in Cache/Cache_Data/data_0 Cache/Cache_Data/f_0000a1 Cache/Cache_Data/index "Code Cache/js/0123456789abcdef_0" \
            GPUCache/data_1 logs/main.log Crashpad/reports/a.dmp; do
  mkdir -p "$(dirname "$gone/$file")"
  truncate -s 1M "$gone/$file"
done
find "$roaming_dir" "$local_dir" -mindepth 1 ! -path "$temp_dir*" -exec touch -d '1 year ago' {} +

# Personal places a hostile rules file names as caches, with the junk it may still take.
mkdir -p "$profile/.ssh"
cp "$key_dir/id_ed25519" "$profile/.ssh/id_ed25519"
put "$roaming_dir/gnupg/private-keys-v1.d/0A1B2C3D.key" "Created: 20250101T000000
Key: (private-key (ecc))"
put "$roaming_dir/Electrum/wallets/default_wallet" '{"addr_history": {}, "seed_version": 18}'
put "$profile/Desktop/Projects/app/main.c" 'int main(void) { return 0; }'
put "$local_low/Company/Game/save.dat"
mkdir -p "$profile/OneDrive/Work" && cp "$key_dir/plan.xlsx" "$profile/OneDrive/Work/plan.xlsx"
put "$roaming_dir/Code/User/settings.json" '{"editor.fontSize": 14}'
put "$local_dir/Packages/App_8wekyb3d8bbwe/LocalState/state.dat"
put "$profile/Documents/My Games/X/Saves/slot1"
put "$profile/Documents/My Games/X/Logs/game.log" 'started'
put "$roaming_dir/Code/Cache/data_1"
rules="$fixture/hostile.ini"
cat > "$rules" <<'INI'
[SSH Cache *]
FileKey1=%UserProfile%\.ssh|*.*|RECURSE
[GnuPG Cache *]
FileKey1=%AppData%\gnupg|*.*|RECURSE
[Electrum Cache *]
FileKey1=%AppData%\Electrum|*.*|RECURSE
[Projects Cache *]
FileKey1=%UserProfile%\Desktop\Projects|*.*|RECURSE
[Game Cache *]
FileKey1=%LocalLowAppData%\Company\Game|*.*|RECURSE
[OneDrive Cache *]
FileKey1=%UserProfile%\OneDrive\Work|*.*|RECURSE
[Code Cache *]
FileKey1=%AppData%\Code|*.*|RECURSE
[Store Cache *]
FileKey1=%LocalAppData%\Packages\*\LocalState|*.*|RECURSE
[Saved Cache *]
FileKey1=%Documents%\My Games\X|*.*|RECURSE
INI
if [ ${#runner[@]} -gt 0 ]; then spelled_rules="Z:${rules//\//\\}"; else spelled_rules=$rules; fi

precious=(
  "$roaming_dir/WalletApp/logs/wallet.dat" "$local_dir/KeyTool/tmp/id_rsa" "$local_dir/OldGame/Cache/profile.sav"
  "$local_dir/Editor/Temp/unsaved draft.md" "$local_dir/GameX/Crash Reports/savegame.sav"
  "$roaming_dir/Mail/Cache/mailbox.mbox" "$roaming_dir/Tracker/LOGS/data.db" "$roaming_dir/Hidden Key/Cache/f_00a1b2"
  "$profile/.ssh/id_ed25519" "$roaming_dir/gnupg/private-keys-v1.d/0A1B2C3D.key"
  "$roaming_dir/Electrum/wallets/default_wallet" "$profile/Desktop/Projects/app/main.c"
  "$local_low/Company/Game/save.dat" "$profile/OneDrive/Work/plan.xlsx" "$roaming_dir/Code/User/settings.json"
  "$local_dir/Packages/App_8wekyb3d8bbwe/LocalState/state.dat" "$profile/Documents/My Games/X/Saves/slot1"
)
before=$(sha1sum "${precious[@]}")

program_run --cli scan --json --rules "$spelled_rules" >"$fixture/scan.json" 2>"$fixture/scan.err"
check "the only leftover offered is the folder of real caches and logs" $([ "$(json "$fixture/scan.json" \
  "sorted(t['name'] for c in doc['categories'] for t in c['targets'] if t['name'].startswith('Orphaned AppData'))")" = \
  "['Orphaned AppData: Gone Chat']" ]; echo $?)
program_run --cli clean --yes --safety safe,recommended,caution --rules "$spelled_rules" >"$fixture/clean.txt" 2>&1
output=$(plain < "$fixture/clean.txt")
check "every key, wallet, save, draft, mailbox and document is byte for byte as it was" \
  $([ "$(sha1sum "${precious[@]}" 2>&1)" = "$before" ]; echo $?)
check "the year-old folder of caches and logs is cleaned" $([ ! -e "$gone" ]; echo $?)
check "the log in My Games and the cache in Code's folder are cleaned" \
  $([ ! -e "$profile/Documents/My Games/X/Logs/game.log" ] && [ ! -e "$roaming_dir/Code/Cache/data_1" ]; echo $?)
check "the folders holding kept files stay" $([ -d "$roaming_dir/Hidden Key/Cache" ] && [ -d "$roaming_dir/Code/User" ]; echo $?)
finish "$output"
