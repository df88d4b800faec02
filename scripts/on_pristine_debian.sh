#!/usr/bin/env bash
# Usage: scripts/on_pristine_debian.sh [--share FOLDER]... [--bring-back PATH]... SUITE [COMMAND...]
#   e.g. on_pristine_debian.sh trixie
#        on_pristine_debian.sh --share ~/.cache/facteurs --bring-back 'build-windows/*.zip' \
#            trixie scripts/windows.sh
# Runs the README's test command, ./test.sh (or the command given), on a pristine Debian of that
# suite (bookworm, trixie, testing), as a new user of that release would: in a minimal system
# that mmdebstrap makes afresh from Debian's archive, with nothing else installed, as root in a
# chroot, in a clone of this checkout's current commit. The system goes when the command ends.
# It says how many packages the system held before the command and after it.
#   --share FOLDER     this machine's FOLDER (made if missing), at the same path in the system,
#                      for the command's time: a cache that must outlive the system, say
#   --bring-back PATH  copies what PATH (a pattern, relative to the checkout) matches in the
#                      clone, once the command has ended, to the same place in this checkout
# Needs root. The package built as Debian builds it, in a pristine Debian too, as an ordinary
# user: scripts/buildd.sh.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
shares=()
bring_back=()
while [[ ${1:-} == -* ]]; do
    case $1 in
    --share | --bring-back) (($# >= 2)) || refuse "$1 wants a value" ;;&
    --share) mkdir -p "$2" && shares+=("$(realpath "$2")") ;;
    --bring-back) bring_back+=("$2") ;;
    *) refuse "unknown option '$1'" ;;
    esac
    shift 2
done
(($# > 0)) || refuse "takes the suite to run on"
suite=$1
shift
command=("${@:-./test.sh}")
[[ $(id -u) -eq 0 ]] || fail "needs root, for mmdebstrap and chroot"
scripts/setup.sh pristine
make_scratch

# What runs in the system once mmdebstrap has made it: the clone, the shared folders mounted,
# the command, then what it brings back, whatever the command's status, which it writes down.
# The shared folders are unmounted before mmdebstrap removes the system, even when the command
# fails: it must not remove what they hold. They are detached at once (--lazy), even while a
# process the command left still holds a file there, which would make a plain unmount fail and
# the removal go on into the folder.
quoted() { (($# == 0)) || printf '%q ' "$@"; }
hook=$scratch/in-pristine.sh
cat >"$hook" <<EOF
set -u
root=\$1
shares=($(quoted "${shares[@]}"))
leave() { for share in "\${shares[@]}"; do umount --lazy "\$root\$share"; done; }
trap leave EXIT
git clone --quiet $(quoted "$checkout") "\$root/root/facteurs" &&
    git -C "\$root/root/facteurs" checkout --quiet --detach $(git rev-parse HEAD) || exit 1
for share in "\${shares[@]}"; do
    mkdir -p "\$root\$share" && mount --bind "\$share" "\$root\$share" || exit 1
done
packages() { chroot "\$root" dpkg-query -W -f='\${db:Status-Status}\n' | grep -c '^installed$'; }
echo "On a pristine Debian $suite (\$(packages) packages), in a clone of $(git rev-parse --short HEAD): $(quoted "${command[@]}")"
status=0
chroot "\$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM=$(quoted "${TERM:-dumb}") ${CI:+CI=$(quoted "$CI")} \
    sh -c 'cd /root/facteurs && exec "\$@"' sh $(quoted "${command[@]}") || status=\$?
echo "Debian $suite then held \$(packages) packages; the command ended with status \$status"
cd "\$root/root/facteurs"
for pattern in $(quoted "${bring_back[@]}"); do
    for found in \$pattern; do
        [ -e "\$found" ] || continue
        cp --parents -r -t $(quoted "$checkout") "\$found" && echo "Brought back: \$found"
    done
done
echo "\$status" >$(quoted "$scratch/status")
EOF
# In a mount namespace of its own, so that nothing mounted for the system outlives it.
mapfile -t options < <(mmdebstrap_options "$suite")
unshare --mount --propagation private mmdebstrap --quiet --variant=minbase "${options[@]}" \
    --customize-hook="bash $(quoted "$hook") \"\$1\"" "$suite" /dev/null <&0 ||
    fail "mmdebstrap could not make a pristine Debian $suite"
exit "$(cat "$scratch/status")"
