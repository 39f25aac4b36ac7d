#!/usr/bin/env bash
# Fills a throwaway Linux home with what the real programs installed here leave in it, offline: a
# page served on the loopback interface, whose service worker stores it for offline use, opened by
# headless Chromium and Firefox ESR; Thunderbird's first start; npm's and pip's caches of packages
# made here; fontconfig, GEGL (babl), dconf; a git repository with a CMake, a cargo and a Go build
# in it. A program that is missing is left out and named. Precious files (documents, profiles'
# settings, the list of recent files, the projects) are planted beside them and their sums written
# to <home>/../precious.sha1 for compare_bleachbit.sh.
# Usage: bench/fill_linux_home.sh <fixture dir>   (prints the home it filled)
set -uo pipefail
fixture=$(mkdir -p "${1:?usage: $0 <fixture dir>}" && cd "$1" && pwd)
home="$fixture/home/tester"
rm -rf "$fixture/home" "$fixture/work"
work="$fixture/work"
mkdir -p "$home/Documents" "$work/tmp" "$work/site" "$home/.local/share"
unset USERPROFILE LOCALAPPDATA APPDATA TEMP SystemRoot XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
unset npm_config_cache PIP_CACHE_DIR XDG_RUNTIME_DIR FONTCONFIG_FILE FONTCONFIG_PATH MOZ_HEADLESS DISPLAY
unset CARGO_HOME GOPATH GOCACHE
export RUSTUP_HOME=${RUSTUP_HOME:-$HOME/.rustup}
export HOME="$home" TMPDIR="$work/tmp" npm_config_update_notifier=false PIP_DISABLE_PIP_VERSION_CHECK=1
ran=() missing=()
have() { if command -v "$1" >/dev/null 2>&1; then ran+=("$1"); else missing+=("$1"); return 1; fi; }

head -c 300000 /dev/urandom > "$work/site/picture.bin"
# The page registers a service worker that stores the page offline: site data, beside the caches.
printf '<p>fixture</p><img src="picture.bin"><script>navigator.serviceWorker.register("sw.js")</script>\n' \
  > "$work/site/index.html"
printf 'self.addEventListener("install", e => e.waitUntil(caches.open("v1").then(c => c.addAll(["index.html"]))));\n' \
  > "$work/site/sw.js"
python3 -m http.server --bind 127.0.0.1 --directory "$work/site" 0 >"$work/http.log" 2>&1 &
server=$!
for _ in $(seq 50); do grep -q 'port' "$work/http.log" && break; sleep 0.1; done
url="http://127.0.0.1:$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/http.log" | head -1)/index.html"

if have chromium; then
  timeout 60 chromium --headless --no-sandbox --no-first-run --user-data-dir="$home/.config/chromium" \
    --virtual-time-budget=5000 --screenshot="$work/chromium.png" "$url" >/dev/null 2>&1
fi
if have firefox-esr; then
  timeout 120 firefox-esr --headless --screenshot "$work/firefox.png" "$url" >/dev/null 2>&1
fi
kill "$server"
have thunderbird && timeout 20 thunderbird --headless >/dev/null 2>&1

if have npm; then
  mkdir -p "$work/npm-package/package"
  printf '{"name":"sorvanta-fixture","version":"1.0.0"}' > "$work/npm-package/package/package.json"
  printf 'module.exports = 1;\n' > "$work/npm-package/package/index.js"
  tar -czf "$work/sorvanta-fixture-1.0.0.tgz" -C "$work/npm-package" package
  npm cache add "$work/sorvanta-fixture-1.0.0.tgz" --offline --loglevel=error >/dev/null 2>&1
fi
# Debian's python3 brings setuptools and wheel, which a wheel build without the network needs; an
# earlier python3 on PATH may lack them.
python=
while read -r candidate; do
  "$candidate" -c 'import setuptools, wheel, pip' >/dev/null 2>&1 && { python=$candidate; break; }
done < <(type -ap python3)
if [ -n "$python" ]; then
  ran+=(pip)
  mkdir -p "$work/package/sorvanta_fixture"
  printf 'from setuptools import setup\nsetup(name="sorvanta-fixture", version="1.0", packages=["sorvanta_fixture"])\n' \
    > "$work/package/setup.py"
  printf 'VALUE = 1\n' > "$work/package/sorvanta_fixture/__init__.py"
  (cd "$work/package" && "$python" setup.py -q sdist -d "$work/dist" >/dev/null 2>&1)
  "$python" -m pip wheel --no-build-isolation --no-deps --no-index -w "$work/wheels" \
    "$work/dist/sorvanta-fixture-1.0.tar.gz" >/dev/null 2>&1
else
  missing+=(pip)
fi
if have fc-cache; then
  printf '<fontconfig><dir>/usr/share/fonts</dir><cachedir prefix="xdg">fontconfig</cachedir></fontconfig>\n' \
    > "$work/fonts.conf"
  FONTCONFIG_FILE="$work/fonts.conf" fc-cache >/dev/null 2>&1
fi
if have gegl; then
  printf 'P3\n2 1\n255\n255 0 0 0 0 255\n' > "$work/in.ppm"
  timeout 60 gegl "$work/in.ppm" -o "$work/out.png" -- gegl:invert >/dev/null 2>&1
fi
have dconf && dconf dump / >/dev/null 2>&1

# A project of the user's: git history, a CMake build and a cargo build inside it, all precious.
project="$home/src/project"
if have git; then
  mkdir -p "$project" && git -C "$project" init -q
  printf 'cmake_minimum_required(VERSION 3.16)\nproject(p NONE)\n' > "$project/CMakeLists.txt"
  git -C "$project" add . && git -C "$project" -c user.name=t -c user.email=t@t commit -qm first
fi
have cmake && cmake -S "$project" -B "$project/build" >/dev/null 2>&1
if have cargo; then
  (cd "$home/src" && cargo new -q --vcs none rustool >/dev/null 2>&1 && cd rustool && cargo build -q --offline >/dev/null 2>&1)
fi
if have go; then
  mkdir -p "$home/src/gotool"
  printf 'module example.com/gotool\n\ngo 1.19\n' > "$home/src/gotool/go.mod"
  printf 'package main\n\nimport (\n\t"fmt"\n\t"net/http"\n)\n\nfunc main() { fmt.Println(http.StatusOK) }\n' \
    > "$home/src/gotool/main.go"
  (cd "$home/src/gotool" && GOPROXY=off GOFLAGS=-mod=mod go build -o "$work/gotool" . >/dev/null 2>&1)
fi

printf 'precious' > "$home/Documents/keep.txt"
printf '<?xml version="1.0"?>\n<xbel version="1.0"><bookmark href="file://%s/Documents/keep.txt"/></xbel>\n' "$home" \
  > "$home/.local/share/recently-used.xbel"
(cd "$home" && find Documents .local/share/recently-used.xbel src .config/mozilla .thunderbird \
  -type f \( -path 'Documents/*' -o -name recently-used.xbel -o -path 'src/*' -o -name prefs.js -o -name profiles.ini \
  -o -name places.sqlite \) -not -path 'src/*/target/*' -not -path 'src/*/build/*' -print0 2>/dev/null |
  xargs -0 sha1sum) > "$fixture/home/precious.sha1"
echo "ran: ${ran[*]}" >&2
[ ${#missing[@]} -eq 0 ] || echo "missing (left out): ${missing[*]}" >&2
echo "$home"
