#!/usr/bin/env bash
# Makes, from the Linux side, the links of the Windows-lane precious-folders test: Wine's own
# CreateSymbolicLinkW reports success and makes nothing. The test builds its fake machine in
# <fixture dir>/machine; each link leads to one of its precious places, one to the root.
# Usage: make_precious_links.sh <fixture dir>
set -euo pipefail
root=$1
rm -rf "$root"
mkdir -p "$root/links" "$root/machine"
machine=$(cd "$root/machine" && pwd -P)
ln -s / "$root/links/root"
ln -s "$machine/Users/tester" "$root/links/profile"
ln -s "$machine/Users" "$root/links/profile-parent"
ln -s "$machine/Users/other" "$root/links/another-profile"
ln -s "$machine/home/tester" "$root/links/home"
ln -s "$machine/Windows" "$root/links/windows"
ln -s "$machine/Windows/System32" "$root/links/system32"
ln -s "$machine/Users/tester/AppData" "$root/links/appdata"
ln -s "$machine/Users/tester/AppData/Local" "$root/links/local"
ln -s "$machine/Users/tester/Documents" "$root/links/documents"
ln -s "$machine/Users/tester/Saved Games" "$root/links/saved-games"
