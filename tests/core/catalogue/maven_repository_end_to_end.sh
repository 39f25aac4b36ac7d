#!/usr/bin/env bash
# Runs the real program's terminal on a Maven repository that real Maven filled in a throwaway HOME,
# offline: Debian's own Maven repository stands in as the remote one, the resolver downloads the
# install plugin and its parents from it (recording where each came from) and install:install-file
# puts a vendor's jar in by hand. Files then copied in by hand beside downloaded ones keep the row
# Caution, which an unattended clean leaves; once they are gone the row is Recommended and cleaned.
# Linux lane only: a Windows build scans the Windows catalogue whatever the environment holds.
# Usage: maven_repository_end_to_end.sh <program> <fixture dir>
set -uo pipefail
source "$(dirname "$0")/../../cli/end_to_end_lib.sh"

debian_repository=/usr/share/maven-repo
if ! command -v mvn >/dev/null 2>&1 || [ ! -d "$debian_repository/org/apache/maven/plugins/maven-install-plugin/3.1.0" ]; then
  echo "skip - mvn, or Debian's maven-install-plugin 3.1.0, is missing (scripts/setup installs them)"
  exit 77
fi

home="$fixture/home/tester"
m2="$home/.m2/repository"
mkdir -p "$home/.m2" "$home/Documents" "$fixture/tmp"
printf 'precious' > "$home/Documents/keep.txt"
unset USERPROFILE LOCALAPPDATA APPDATA TEMP SystemRoot XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME MAVEN_OPTS
export HOME="$home" TMPDIR="$fixture/tmp"
cat > "$home/.m2/settings.xml" <<SETTINGS
<settings><mirrors><mirror><id>debian</id><mirrorOf>*</mirrorOf><url>file://$debian_repository</url></mirror></mirrors></settings>
SETTINGS
printf 'vendor jar\n' > "$fixture/vendor.jar"
# Java takes the home from the account database, not HOME: every place is given outright.
mvn -B -q -Duser.home="$home" -s "$home/.m2/settings.xml" -Dmaven.repo.local="$m2" org.apache.maven.plugins:maven-install-plugin:3.1.0:install-file -Dfile="$fixture/vendor.jar" \
  -DgroupId=com.vendor -DartifactId=sdk -Dversion=1.0 -Dpackaging=jar >"$fixture/mvn.log" 2>&1
check "Maven downloaded its plugin and installed the vendor's jar" \
  $(grep -qx 'maven-install-plugin-3.1.0.jar>debian=' "$m2/org/apache/maven/plugins/maven-install-plugin/3.1.0/_remote.repositories" &&
    grep -qx 'sdk-1.0.jar>=' "$m2/com/vendor/sdk/1.0/_remote.repositories"; echo $?)

# As root the catalogue adds the machine's own root-only places; run as "nobody" so everything the
# program sees, and may delete, is the fixture's.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod -R a+rwX "$fixture"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
targets="[t for c in doc['categories'] for t in c['targets']]"
maven_row() {
  json "$1" "[(t['safety'], t['checked'], t['description']) for t in $targets if t['id'].startswith('dev_maven_repo')]"
}
scan() {
  "${as_user[@]}" "$program" --cli scan --json >"$fixture/$1.json" 2>"$fixture/$1.err" </dev/null
}
repository_sums() { (cd "$m2" && find . -type f -exec sha1sum {} + | sort); }
hand_text=') that no repository can give back: rebuild or reinstall them before cleaning. Dependencies download again on the next build.'

scan installed
check "with the jar installed by hand the row is Caution, unticked, and names it alone" $([ "$(maven_row "$fixture/installed.json")" = \
  "[('Caution', False, 'Maven local repository: downloaded dependencies, and artifacts installed by hand (com.vendor:sdk:1.0$hand_text')]" ]; echo $?)

# The vendor's jar taken out again; files copied by hand into version folders the resolver filled,
# beside the record that names what it downloaded there.
rm -rf "$m2/com/vendor"
mapfile -t downloaded < <(find "$m2" -name _remote.repositories -printf '%h\n' | sort | head -n 5)
copied=(sdk-1.0.zip native.dll libnative.so tool-1.0-bin.tar.gz module-1.0.nbm)
for i in 0 1 2 3 4; do
  printf 'copied by hand %s\n' "$i" > "${downloaded[$i]}/${copied[$i]}"
done
patched_folder=$m2/org/apache/maven/plugins/maven-install-plugin/3.1.0
cp "$patched_folder/maven-install-plugin-3.1.0.jar" "$patched_folder/maven-install-plugin-3.1.0-patched.jar"
before=$(repository_sums)
scan copied
check "with files copied in by hand the row is Caution and unticked" $([ "$(json "$fixture/copied.json" \
  "[(t['safety'], t['checked']) for t in $targets if t['id'].startswith('dev_maven_repo')]")" = "[('Caution', False)]" ]; echo $?)
count=$(printf '%s\n' "${downloaded[@]}" "$patched_folder" | sort -u | wc -l)
check "every folder holding a copied file is counted" $(maven_row "$fixture/copied.json" | grep -q "and $((count - 3)) more"; echo $?)

"${as_user[@]}" "$program" --cli clean --yes --json >"$fixture/clean-copied.json" 2>"$fixture/clean-copied.err" </dev/null
status=$?
check "a default unattended clean exits 0" $([ $status -eq 0 ]; echo $?)
check "it leaves the repository exactly as it was" $([ "$(repository_sums)" = "$before" ]; echo $?)

# Without the copied files every version folder is proven downloaded.
for i in 0 1 2 3 4; do
  rm "${downloaded[$i]}/${copied[$i]}"
done
rm "$patched_folder/maven-install-plugin-3.1.0-patched.jar"
scan downloaded
check "with downloads alone the row is Recommended and ticked" $([ "$(json "$fixture/downloaded.json" \
  "[(t['safety'], t['checked']) for t in $targets if t['id'].startswith('dev_maven_repo')]")" = "[('Recommended', True)]" ]; echo $?)
"${as_user[@]}" "$program" --cli clean --yes --json >"$fixture/clean-downloaded.json" 2>&1 </dev/null
check "the clean then takes the repository and nothing else" $([ ! -e "$m2" ] && [ -f "$home/.m2/settings.xml" ] &&
  [ "$(cat "$home/Documents/keep.txt")" = precious ] && [ -f "$fixture/vendor.jar" ]; echo $?)

finish "$(cat "$fixture/copied.json" 2>/dev/null)"
