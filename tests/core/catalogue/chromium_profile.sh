#!/usr/bin/env bash
# Lets Debian's headless chromium write a real Chrome user-data folder, with the default profile
# and a second one, where Chrome keeps it in a Windows profile: <fixture>/Users/tester/AppData/
# Local/Google/Chrome/User Data. The page stores data in local storage and IndexedDB as well, so
# the profiles hold user data beside their caches. The network stays closed.
# Usage: chromium_profile.sh <fixture dir>
set -euo pipefail
fixture=$1
local_dir="$fixture/Users/tester/AppData/Local"
user_data="$local_dir/Google/Chrome/User Data"

command -v chromium >/dev/null || { echo "chromium is missing: run scripts/setup" >&2; exit 1; }
rm -rf "$fixture"
mkdir -p "$user_data" "$fixture/Users/tester/AppData/Roaming" "$fixture/home"
cat >"$fixture/page.html" <<'HTML'
<!doctype html>
<html><body>
<canvas id="c" width="64" height="64"></canvas>
<script>
  let sum = 0;
  for (let i = 0; i < 100000; i++) sum += i;
  localStorage.setItem('note', 'kept by the user ' + sum);
  indexedDB.open('mail', 1).onupgradeneeded = (e) => e.target.result.createObjectStore('drafts');
  const gl = document.getElementById('c').getContext('webgl');
  document.title = 'ready ' + (gl ? 'gl' : 'nogl');
</script>
</body></html>
HTML

for profile in "Default" "Profile 2"; do
  HOME="$fixture/home" XDG_CONFIG_HOME="$fixture/home/.config" XDG_CACHE_HOME="$fixture/home/.cache" \
    timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
      --disable-background-networking --disable-component-update --disable-sync \
      --virtual-time-budget=2000 --user-data-dir="$user_data" --profile-directory="$profile" \
      --dump-dom "file://$fixture/page.html" >/dev/null 2>"$fixture/chromium-$profile.log"
done
[ -d "$user_data/Profile 2/Cache" ] || { echo "chromium wrote no Profile 2 cache" >&2; exit 1; }
