#!/usr/bin/env bash
# Makes the links of the Windows-lane deletion tests from the Linux side: Wine's own
# CreateSymbolicLinkW reports success and makes nothing.
# Usage: make_link_fixture.sh <fixture dir>
set -euo pipefail
root=$1
rm -rf "$root"
mkdir -p "$root/sentinel" "$root/target/sub"
printf 'alpha' > "$root/target/a.txt"
printf 'beta' > "$root/target/sub/b.txt"
ln -s "$root/sentinel/keep.txt" "$root/target/file-link"
ln -s "$root/sentinel" "$root/target/dir-link"
ln -s ../../sentinel/inner "$root/target/sub/relative-link"
ln -s "$root/target/nowhere" "$root/target/dangling"
ln -s loop-b "$root/target/loop-a"
ln -s loop-a "$root/target/loop-b"
ln -s "$root/sentinel" "$root/top-link"
ln -s "$root/sentinel/keep.txt" "$root/top-file-link"
