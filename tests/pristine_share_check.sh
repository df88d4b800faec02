#!/usr/bin/env bash
# Usage: pristine_share_check.sh   (as root, with Debian's archive reachable)
# A folder that scripts/on_pristine_debian.sh shares with the system it makes, CI's cache of Qt
# for Windows say, outlives the system whole, even when the command leaves a process behind
# that still holds a file there: the system is removed, the folder's files are not.
. "$(dirname "$0")/../scripts/libscript.sh"
takes 0 0 "$@"
make_scratch
share=$scratch/share
mkdir "$share"
echo kept >"$share/kept"
# shellcheck disable=SC2016 # the folder, an argument of the command run there
"$checkout/scripts/on_pristine_debian.sh" --share "$share" trixie \
    sh -c 'sleep 10 >"$1/held" &' sh "$share" >"$scratch/log" 2>&1 ||
    fault "the pristine Debian failed: $(cat "$scratch/log")"
check_equal "what the shared folder held" "$(cat "$share/kept" 2>&1)" kept
[[ -e $share/held ]] || fault "the file the left process held is gone"
conclude
