#!/usr/bin/env bash
# Makes (setup) and afterwards verifies (check) the folders of the Windows-lane tests on names
# ending in dots or spaces. Windows' own path handling drops those endings, so the names are made,
# and the result read, from the Linux side, where nothing rewrites them.
# Usage: make_name_fixture.sh setup|check <fixture dir>
set -euo pipefail
action=$1
root=$2
tree=$root/tree
linked=$root/linked
local=$root/profile/AppData/Local

case $action in
  setup)
    rm -rf "$root"
    mkdir -p "$tree/x" "$tree/x./sub " "$tree/x " "$tree/.../inner." "$local/..." "$local/Stays"
    printf 'sibling x' >"$tree/x/keep.txt"
    printf 'dot' >"$tree/x./junk.txt"
    printf 'dotsub!' >"$tree/x./sub /f.txt"
    printf 'space12' >"$tree/x /junk.txt"
    printf 'three dots, 21 bytes!' >"$tree/.../junk.txt"
    printf '..' >"$tree/.../inner./deep.txt"
    printf 'file' >"$tree/f."
    printf 'plain file' >"$tree/f"
    # Wine reports x./keep.txt as x\keep.txt: a link by that name must not lead the removal there.
    mkdir -p "$linked/x" "$linked/x."
    printf 'neighbour' >"$linked/x/keep.txt"
    printf 'own' >"$linked/x./own.txt"
    ln -s ../x/keep.txt "$linked/x./keep.txt"
    head -c 6000000 /dev/zero >"$local/.../orphan.log"
    touch -d '1 year ago' "$local/.../orphan.log"
    printf 'stays' >"$local/Stays/keep.txt"
    printf 'top of Local' >"$local/top.txt"
    (cd "$root" && sha1sum tree/x/keep.txt tree/f linked/x/keep.txt profile/AppData/Local/Stays/keep.txt \
      profile/AppData/Local/top.txt >survivors.sha1)
    ;;
  check)
    status=0
    (cd "$root" && sha1sum --quiet -c survivors.sha1) || status=1
    for gone in "$tree/x." "$tree/x " "$tree/..." "$tree/f." "$linked/x./own.txt" "$local/..."; do
      if [ -e "$gone" ]; then
        echo "still there: $gone" >&2
        status=1
      fi
    done
    if [ ! -L "$linked/x./keep.txt" ]; then
      echo "the link is gone or no longer a link: $linked/x./keep.txt" >&2
      status=1
    fi
    for kept in "$tree" "$tree/x" "$local" "$local/Stays"; do
      if [ ! -d "$kept" ]; then
        echo "gone: $kept" >&2
        status=1
      fi
    done
    exit $status
    ;;
  *)
    echo "usage: $0 setup|check <fixture dir>" >&2
    exit 2
    ;;
esac
