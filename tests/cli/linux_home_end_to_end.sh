#!/usr/bin/env bash
# Runs the real program's terminal on a Linux home with no Windows variable set, the way a developer
# runs it: real npm and pip fill their caches in a throwaway HOME, offline (npm's cache add of a
# package made here, pip's wheel build of a local source archive), and `--cli scan` offers them from
# the Linux catalogue, the same rows the window scans. A clean then removes them and nothing else: a
# Maven repository holding a jar installed by hand is Caution, which an unattended clean leaves.
# Firefox ESR and Thunderbird (headless), fontconfig's fc-cache, GEGL (babl's conversion cache) and
# dconf fill their own caches the same way; each is offered measured to the byte and cleaned, while
# the profiles, the settings and the list of recent files stay.
# Linux lane only: a Windows build scans the Windows catalogue whatever the environment holds.
# Usage: linux_home_end_to_end.sh <program> <fixture dir>
set -uo pipefail
source "$(dirname "$0")/end_to_end_lib.sh"

# Debian's python3-pip brings setuptools and wheel, which a wheel build without the network needs;
# an earlier python3 on PATH may lack them.
python=
while read -r candidate; do
  if "$candidate" -c 'import setuptools, wheel, pip' >/dev/null 2>&1; then
    python=$candidate
    break
  fi
done < <(type -ap python3)
if ! command -v npm >/dev/null 2>&1 || [ -z "$python" ]; then
  echo "skip - npm, or a python3 with pip, setuptools and wheel, is missing (scripts/setup installs them)"
  exit 77
fi
for tool in firefox-esr thunderbird fc-cache gegl dconf; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skip - $tool is missing (scripts/setup installs it)"
    exit 77
  fi
done

home="$fixture/home/tester"
mkdir -p "$home/Documents" "$fixture/tmp" "$fixture/package/sorvanta_fixture"
printf 'precious' > "$home/Documents/keep.txt"
unset USERPROFILE LOCALAPPDATA APPDATA TEMP SystemRoot XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
unset npm_config_cache PIP_CACHE_DIR XDG_RUNTIME_DIR FONTCONFIG_FILE FONTCONFIG_PATH MOZ_HEADLESS DISPLAY
export HOME="$home" TMPDIR="$fixture/tmp" npm_config_update_notifier=false PIP_DISABLE_PIP_VERSION_CHECK=1

# npm: a package tarball made here, added to npm's cache.
mkdir -p "$fixture/npm-package/package"
printf '{"name":"sorvanta-fixture","version":"1.0.0"}' > "$fixture/npm-package/package/package.json"
printf 'module.exports = 1;\n' > "$fixture/npm-package/package/index.js"
tar -czf "$fixture/sorvanta-fixture-1.0.0.tgz" -C "$fixture/npm-package" package
npm cache add "$fixture/sorvanta-fixture-1.0.0.tgz" --offline --loglevel=error >/dev/null 2>&1
check "npm filled its cache in the home" $([ -d "$home/.npm/_cacache" ]; echo $?)

# pip: a source archive made here, built into a wheel that pip keeps in its cache.
printf 'from setuptools import setup\nsetup(name="sorvanta-fixture", version="1.0", packages=["sorvanta_fixture"])\n' \
  > "$fixture/package/setup.py"
printf 'VALUE = 1\n' > "$fixture/package/sorvanta_fixture/__init__.py"
(cd "$fixture/package" && "$python" setup.py -q sdist -d "$fixture/dist" >/dev/null 2>&1)
"$python" -m pip wheel --no-build-isolation --no-deps --no-index -w "$fixture/wheels" \
  "$fixture/dist/sorvanta-fixture-1.0.tar.gz" >/dev/null 2>&1
check "pip kept the wheel it built in its cache in the home" \
  $(find "$home/.cache/pip/wheels" -name 'sorvanta_fixture-1.0-*.whl' 2>/dev/null | grep -q .; echo $?)

# Maven, as its resolver leaves a repository: a dependency downloaded from central, and a vendor's
# jar that install:install-file put there by hand, which no repository can give back.
m2="$home/.m2/repository"
mkdir -p "$m2/junit/junit/4.13.2" "$m2/com/oracle/ojdbc6/11.2.0.4"
head -c 400000 /dev/urandom > "$m2/junit/junit/4.13.2/junit-4.13.2.jar"
printf '<project/>\n' > "$m2/junit/junit/4.13.2/junit-4.13.2.pom"
printf '#NOTE: This is a Maven Resolver internal implementation file, its format can be changed without prior notice.\n#Mon Jan 06 10:00:00 UTC 2025\njunit-4.13.2.jar>central=\njunit-4.13.2.pom>central=\n' \
  > "$m2/junit/junit/4.13.2/_remote.repositories"
head -c 2000000 /dev/urandom > "$m2/com/oracle/ojdbc6/11.2.0.4/ojdbc6-11.2.0.4.jar"
printf '<project/>\n' > "$m2/com/oracle/ojdbc6/11.2.0.4/ojdbc6-11.2.0.4.pom"
printf '#NOTE: This is a Maven Resolver internal implementation file, its format can be changed without prior notice.\n#Mon Jan 06 10:00:00 UTC 2025\nojdbc6-11.2.0.4.jar>=\nojdbc6-11.2.0.4.pom>=\n' \
  > "$m2/com/oracle/ojdbc6/11.2.0.4/_remote.repositories"
printf '<metadata><groupId>com.oracle</groupId><artifactId>ojdbc6</artifactId></metadata>\n' \
  > "$m2/com/oracle/ojdbc6/maven-metadata-local.xml"
ojdbc_sum=$(sha1sum "$m2/com/oracle/ojdbc6/11.2.0.4/ojdbc6-11.2.0.4.jar")

# Firefox ESR makes its profile in the configuration folder and its caches (cache2, startupCache)
# below the cache folder; Thunderbird its profile in ~/.thunderbird, its caches beside Firefox's.
# A page served on the loopback interface gives its HTTP cache entries.
mkdir -p "$fixture/site"
head -c 300000 /dev/urandom > "$fixture/site/picture.bin"
printf '<p>fixture</p><img src="picture.bin">\n' > "$fixture/site/index.html"
"$python" -m http.server --bind 127.0.0.1 --directory "$fixture/site" 0 >"$fixture/http.log" 2>&1 &
server=$!
for _ in $(seq 50); do grep -q 'port' "$fixture/http.log" && break; sleep 0.1; done
port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$fixture/http.log" | head -1)
timeout 120 firefox-esr --headless --screenshot "$fixture/page.png" "http://127.0.0.1:$port/index.html" >/dev/null 2>&1
kill "$server"
timeout 10 thunderbird --headless >/dev/null 2>&1
# fc-cache as root writes the system's cache: a configuration of its own sends it to the home's.
printf '<fontconfig><dir>/usr/share/fonts</dir><cachedir prefix="xdg">fontconfig</cachedir></fontconfig>\n' \
  > "$fixture/fonts.conf"
FONTCONFIG_FILE="$fixture/fonts.conf" fc-cache >/dev/null 2>&1
printf 'P3\n2 1\n255\n255 0 0 0 0 255\n' > "$fixture/in.ppm"
timeout 60 gegl "$fixture/in.ppm" -o "$fixture/out.png" -- gegl:invert >/dev/null 2>&1
# Without a runtime folder dconf keeps its change flag in the cache folder.
dconf dump / >/dev/null 2>&1
made=(.cache/mozilla/firefox/*/cache2 .cache/mozilla/firefox/*/startupCache .cache/thunderbird/*/cache2
  .cache/thunderbird/*/startupCache .cache/fontconfig .cache/babl .cache/dconf)
for place in "${made[@]}"; do
  check "the real program made $place" $(cd "$home" && [ -d $place ]; echo $?)
done
mkdir -p "$home/.local/share"
printf '<?xml version="1.0"?>\n<xbel version="1.0"><bookmark href="file:///home/tester/Documents/keep.txt"/></xbel>\n' \
  > "$home/.local/share/recently-used.xbel"
kept_files=("$home/.local/share/recently-used.xbel" "$home"/.config/mozilla/firefox/*/prefs.js
  "$home"/.config/mozilla/firefox/profiles.ini "$home"/.thunderbird/*/prefs.js "$home"/.thunderbird/profiles.ini)
kept_sums=$(sha1sum "${kept_files[@]}")
# What a clean of each place frees, counted as the files themselves (no link followed).
sizes=$(cd "$home" && "$python" -c '
import os, sys
for place in sys.argv[1:]:
    total = 0
    for top, folders, files in os.walk(place):
        total += sum(os.lstat(os.path.join(top, f)).st_size for f in files if os.path.isfile(os.path.join(top, f)) and not os.path.islink(os.path.join(top, f)))
    print(os.path.join(os.getcwd(), place), total)' ${made[@]})

# As root the catalogue adds the machine's own root-only places; run as "nobody" so everything the
# program sees, and may delete, is the fixture's.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod -R a+rwX "$fixture"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi

"${as_user[@]}" "$program" --cli scan --json >"$fixture/scan.json" 2>"$fixture/scan.err" </dev/null; status=$?
check "--json scan exits 0 with nothing on standard error" $([ $status -eq 0 ] && [ ! -s "$fixture/scan.err" ]; echo $?)
targets="[t for c in doc['categories'] for t in c['targets']]"
check "the npm cache is offered from the Linux catalogue" $([ "$(json "$fixture/scan.json" \
  "[(t['path'], t['size_bytes'] > 0) for t in $targets if t['id'].startswith('dev_npm_cache')]")" = \
  "[('$home/.npm/_cacache', True)]" ]; echo $?)
check "the pip cache is offered from the Linux catalogue" $([ "$(json "$fixture/scan.json" \
  "[(t['path'], t['size_bytes'] > 0) for t in $targets if t['id'].startswith('dev_pip_cache')]")" = \
  "[('$home/.cache/pip', True)]" ]; echo $?)
check "Maven's repository is Caution, unticked, and names the jar installed by hand" $([ "$(json "$fixture/scan.json" \
  "[(t['safety'], t['checked'], 'com.oracle:ojdbc6:11.2.0.4' in t['description']) for t in $targets if t['id'].startswith('dev_maven_repo')]")" = \
  "[('Caution', False, True)]" ]; echo $?)
# Thunderbird fetches nothing offline: its HTTP cache holds folders alone, and nothing is offered.
while read -r path size; do
  [ "$size" -gt 0 ] && expected="[$size]" || expected="[]"
  check "$path is offered measured to the byte" $([ "$(json "$fixture/scan.json" \
    "[t['size_bytes'] for t in $targets if t['path'] == '$path']")" = "$expected" ]; echo $?)
done <<<"$sizes"
check "Firefox's HTTP cache holds the page it fetched" $(echo "$sizes" | grep -Eq 'firefox/.*/cache2 [0-9]{6,}$'; echo $?)
check "the Firefox and Thunderbird rows name their caches" $([ "$(json "$fixture/scan.json" \
  "sorted(set(t['id'].rsplit('_', 1)[0] for t in $targets if '/mozilla/' in t['path'] or '/thunderbird/' in t['path']))")" = \
  "['app_thunderbird', 'browser_firefox', 'browser_firefox_startup']" ]; echo $?)
check "every target lies inside the fixture" $([ "$(json "$fixture/scan.json" \
  "all(t['path'].startswith('$fixture/') for t in $targets)")" = True ]; echo $?)

table=$("${as_user[@]}" "$program" --cli scan </dev/null 2>&1 | plain)
developer=$(json "$fixture/scan.json" "len([c for c in doc['categories'] if c['category'] == 'Developer Caches'][0]['targets'])")
check "the table shows the developer caches" $(printf '%s' "$table" | grep -Eq "│ Developer Caches *│ *$developer *│"; echo $?)
check "the table's total counts the document's targets" \
  $(printf '%s' "$table" | grep -Eq "TOTAL RECLAIMABLE *│ *$(json "$fixture/scan.json" "doc['total_targets']") *│"; echo $?)

"${as_user[@]}" "$program" --cli clean --yes --json >"$fixture/clean.json" 2>"$fixture/clean.err" </dev/null; status=$?
check "the clean exits 0" $([ $status -eq 0 ]; echo $?)
check "the npm and pip caches are gone" $([ ! -e "$home/.npm/_cacache" ] && [ ! -e "$home/.cache/pip" ]; echo $?)
check "every cache the real programs filled is gone" $([ -z "$(cd "$home" && find ${made[@]} -type f 2>/dev/null)" ]; echo $?)
check "the profiles, the list of recent files and Thunderbird's safe-browsing lists stay" \
  $(echo "$kept_sums" | sha1sum --quiet -c >/dev/null 2>&1 && ls -d "$home"/.cache/thunderbird/*/safebrowsing >/dev/null 2>&1; echo $?)
check "the jar installed by hand is still there" $(echo "$ojdbc_sum" | sha1sum --quiet -c >/dev/null 2>&1; echo $?)
check "the home's own files and the packages made here stay" $([ "$(cat "$home/Documents/keep.txt")" = precious ] &&
  [ -f "$fixture/sorvanta-fixture-1.0.0.tgz" ] && [ -f "$fixture/dist/sorvanta-fixture-1.0.tar.gz" ]; echo $?)

finish "$table"
