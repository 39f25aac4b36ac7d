#!/usr/bin/env bash
# Makes, from the Linux side, the links the Windows-lane swap tests put in a folder's place after
# the walk: Wine's own CreateSymbolicLinkW reports success and makes nothing, and its MoveFileW
# moves what a link leads to rather than the link, so each link waits in a folder of its own that
# the test moves into place. One per case, each to a decoy folder the test fills with its sentinel.
# Usage: make_swap_fixture.sh <fixture dir> <cases>
set -euo pipefail
root=$1
rm -rf "$root"
for ((i = 0; i < $2; i++)); do
  mkdir -p "$root/$i/decoy/way" "$root/$i/staging"
  ln -s "$root/$i/decoy" "$root/$i/staging/up"
done
