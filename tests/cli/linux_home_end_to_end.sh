#!/usr/bin/env bash
# Runs the real program's terminal on a Linux home with no Windows variable set, the way a developer
# runs it: real npm and pip fill their caches in a throwaway HOME, offline (npm's cache add of a
# package made here, pip's wheel build of a local source archive), and `--cli scan` offers them from
# the Linux catalogue, the same rows the window scans. A clean then removes them and nothing else: a
# Maven repository holding a jar installed by hand is Caution, which an unattended clean leaves.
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

home="$fixture/home/tester"
mkdir -p "$home/Documents" "$fixture/tmp" "$fixture/package/sorvanta_fixture"
printf 'precious' > "$home/Documents/keep.txt"
unset USERPROFILE LOCALAPPDATA APPDATA TEMP SystemRoot XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
unset npm_config_cache PIP_CACHE_DIR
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
check "the jar installed by hand is still there" $(echo "$ojdbc_sum" | sha1sum --quiet -c >/dev/null 2>&1; echo $?)
check "the home's own files and the packages made here stay" $([ "$(cat "$home/Documents/keep.txt")" = precious ] &&
  [ -f "$fixture/sorvanta-fixture-1.0.0.tgz" ] && [ -f "$fixture/dist/sorvanta-fixture-1.0.tar.gz" ]; echo $?)

finish "$table"
