#!/usr/bin/env bash
# Lets Debian's headless chromium write a real Chrome user-data folder, with the default profile
# and a second one, where Chrome keeps it in a Windows profile: <fixture>/Users/tester/AppData/
# Local/Google/Chrome/User Data. The page, served from this machine's loopback, loads a script and an
# image, so the HTTP cache holds entries; it stores data in local storage and IndexedDB as well, so
# the profiles hold user data beside their caches. The network beyond loopback stays closed.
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
sed -i 's#</body>#<script src="app.js"></script><img src="logo.bmp"></body>#' "$fixture/page.html"
python3 -c "print('var table = [' + ','.join(str(i * 7 % 1000) for i in range(20000)) + '];')" > "$fixture/app.js"
python3 -c "import sys; sys.stdout.buffer.write(b'BM' + bytes(54 + 64 * 64 * 3 - 2))" > "$fixture/logo.bmp"
python3 -m http.server --bind 127.0.0.1 --directory "$fixture" 0 >"$fixture/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
port=
for _ in $(seq 50); do
  port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$fixture/server.log" | head -n1)
  [ -z "$port" ] || break
  sleep 0.1
done
[ -n "$port" ] || { echo "the loopback server did not start" >&2; exit 1; }

for profile in "Default" "Profile 2"; do
  HOME="$fixture/home" XDG_CONFIG_HOME="$fixture/home/.config" XDG_CACHE_HOME="$fixture/home/.cache" \
    timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
      --disable-background-networking --disable-component-update --disable-sync \
      --virtual-time-budget=2000 --user-data-dir="$user_data" --profile-directory="$profile" \
      --dump-dom "http://127.0.0.1:$port/page.html" >/dev/null 2>"$fixture/chromium-$profile.log"
done
[ -d "$user_data/Profile 2/Cache" ] || { echo "chromium wrote no Profile 2 cache" >&2; exit 1; }
