#!/usr/bin/env bash
# Usage: scripts/on_pristine_debian.sh [--arch ARCH] [--share FOLDER]... [--bring-back PATH]...
#                                      SUITE [COMMAND...]
#   e.g. on_pristine_debian.sh trixie
#        on_pristine_debian.sh --arch arm64 bookworm
#        on_pristine_debian.sh --share ~/.cache/facteurs --bring-back 'build-windows/*.zip' \
#            trixie scripts/windows.sh
# Runs the README's test command, ./test.sh (or the command given), on a pristine Debian of that
# suite (bookworm, trixie, testing), as a new user of that release would: in a minimal system
# made with debootstrap, with nothing else installed, as root in a chroot, in a clone of this
# checkout's current commit. Every pristine run of the project goes through here.
#
# The archive is the one this machine's apt sources name, and no other. The base system is made
# at most once a week and kept in /var/cache/facteurs; each run unpacks it afresh into
# build-SUITE/ (build-SUITE-ARCH/ for another architecture), 0.3 to 2 GB once the command has
# installed what it needs. A run that succeeds removes it, once what --bring-back names is
# back; one that fails keeps it, to be looked into, says so with its size, and the next run
# removes it. The run says how many packages the system held before the command and after it.
#   --arch ARCH        a Debian of that architecture (arm64, say) rather than this machine's,
#                      its programs run under qemu-user-static through binfmt_misc
#   --share FOLDER     mounts this machine's FOLDER (made if missing) at the same path in the
#                      chroot, for the command's time: a cache that must outlive the tree, say
#   --bring-back PATH  copies what PATH (a pattern, relative to the checkout) matches in the
#                      clone, once the command has ended, to the same place in this checkout
# Needs root.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
arch=$(dpkg --print-architecture)
native=$arch
shares=()
bring_back=()
while [[ ${1:-} == -* ]]; do
    case $1 in
    --share | --bring-back | --arch) (($# >= 2)) || refuse "$1 wants a value" ;;&
    --share) mkdir -p "$2" && shares+=("$(realpath "$2")") ;;
    --bring-back) bring_back+=("$2") ;;
    --arch) arch=$2 ;;
    *) refuse "unknown option '$1'" ;;
    esac
    shift 2
done
(($# > 0)) || refuse "takes the suite to run on"
suite=$1
shift
command=("${@:-./test.sh}")
cache=/var/cache/facteurs
tree=$(pristine_tree "$suite" "$arch")
base=$cache/$tree-minbase.tar
root=$PWD/build-$tree
clone=$root/root/facteurs

[[ $(id -u) -eq 0 ]] || { echo "$0: needs root, for debootstrap and chroot" >&2 && exit 1; }
# One run at a time in this checkout: another would end this one's processes and remove its tree.
exec 8>"$root.lock"
flock -n 8 || { echo "$0: another run is using $root" >&2 && exit 1; }
scripts/setup.sh pristine
if [[ $arch != "$native" ]]; then
    scripts/setup.sh foreign
    # The kernel runs another architecture's programs through qemu, once binfmt_misc is mounted
    # and qemu-user-static's formats are registered there.
    binfmt=/proc/sys/fs/binfmt_misc
    [[ -e $binfmt/register ]] || mount -t binfmt_misc binfmt_misc "$binfmt"
    qemu=$(dpkg-architecture -a "$arch" -q DEB_HOST_GNU_CPU 2>/dev/null)
    [[ -e $binfmt/qemu-$qemu ]] || update-binfmts --enable "qemu-$qemu"
    grep -q '^flags: .*F' "$binfmt/qemu-$qemu" || {
        echo "$0: qemu-$qemu is registered without binfmt_misc's F flag: programs in a chroot" \
            "could not find it" >&2 && exit 1
    }
fi

# The archive and its security updates as this machine's apt sources name them, whatever their
# format: apt's own reading of them.
archive() {
    # shellcheck disable=SC2016 # apt's fields, not the shell's
    apt-get indextargets --format '$(ORIGIN)|$(LABEL)|$(REPO_URI)' 'Created-By: Packages' |
        awk -F'|' -v label="$1" '$1 == "Debian" && $2 == label { print $3; exit }'
}
mirror=$(archive Debian)
if [[ -z $mirror ]]; then
    # apt knows an archive's name once it has read its lists.
    apt-get update -qq >/dev/null 2>&1 || true
    mirror=$(archive Debian)
fi
security=$(archive Debian-Security)
if [[ -z $mirror ]]; then
    echo "$0: this machine's apt sources name no Debian archive, and a pristine Debian is made" \
        "from them alone: add Debian's archive to /etc/apt/sources.list.d/, then apt-get update" >&2
    exit 1
fi

mkdir -p "$cache"
(
    flock 9 # another run making the same base waits for it
    [[ -n $(find "$base" -mtime -7 2>/dev/null) ]] && exit
    stage=$(mktemp -d "$cache/$tree.XXXXXX")
    chmod 755 "$stage" # the root of a system, that every user goes through
    trap 'rm -rf --one-file-system "$stage" "$stage.log"' EXIT
    echo "Making a minimal Debian $suite for $arch from $mirror in $base"
    debootstrap --variant=minbase --arch="$arch" "$suite" "$stage" "$mirror" >"$stage.log" 2>&1 ||
        { cat "$stage.log" >&2 && exit 1; }
    tar -C "$stage" --numeric-owner -cf "$base.new" . && mv "$base.new" "$base"
) 9>"$cache/$tree.lock"

# Whatever still runs in the chroot is ended, then whatever is mounted in it is unmounted,
# the deepest first.
leave() {
    for process in /proc/[0-9]*; do
        if [[ $(readlink "$process/root" 2>/dev/null) == "$root" ]]; then
            kill -9 "${process#/proc/}" 2>/dev/null || true # ended meanwhile
        fi
    done
    # /proc/self/mounts writes a space as \040.
    awk -v root="$root/" 'index($2 "/", root) == 1 { print $2 }' /proc/self/mounts | sort -r |
        while read -r mount; do
            mount=$(printf '%b' "$mount")
            umount "$mount" || umount --lazy "$mount"
        done
}
leave
rm -rf --one-file-system "$root"
at_exit leave # when the script ends however it ends, and so ends the command
mkdir "$root"
# By number: the chroot's users are not this system's, apt's _apt say.
tar -C "$root" --numeric-owner -xf "$base"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# As an installed system has them: the release, its updates and its security updates. A mirror
# no longer refreshed serves a Release past its Valid-Until, which apt refuses: that suite's
# sources then say not to check it, and the run says so.
options=""
release=$(find "$root/var/lib/apt/lists" -name "*_dists_${suite}_InRelease" -o \
    -name "*_dists_${suite}_Release" | head -n 1)
if [[ -n $release ]] && grep -q '^Valid-Until:' "$release"; then
    make_scratch
    current=$scratch/InRelease
    /usr/lib/apt/apt-helper download-file "${mirror%/}/dists/$suite/InRelease" "$current" \
        >/dev/null 2>&1 || cp "$release" "$current"
    until=$(sed -n 's/^Valid-Until: //p' "$current")
    if (($(date -d "$until" +%s) < $(date +%s))); then
        echo "Debian $suite's Release at $mirror expired on $until:" \
            "apt checks no expiry for it here"
        options="[check-valid-until=no] "
    fi
fi
{
    printf 'deb %s%s %s main\n' "$options" "$mirror" "$suite" "$options" "$mirror" "$suite-updates"
    [[ -z $security ]] || printf 'deb %s%s %s main\n' "$options" "$security" "$suite-security"
} >"$root/etc/apt/sources.list"

# The clone first: a shared folder inside the checkout, as a package in it, is then mounted
# inside the clone, where it would otherwise stand in the clone's way.
git clone --quiet "$PWD" "$clone"
git -C "$clone" checkout --quiet --detach "$(git rev-parse HEAD)"

mount -t proc proc "$root/proc"
# Pseudo-terminals of the chroot's own, which apt and dpkg log through.
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
for share in "${shares[@]}"; do
    mkdir -p "$root$share"
    mount --bind "$share" "$root$share"
done

packages() {
    # shellcheck disable=SC2016 # dpkg's field, not the shell's
    chroot "$root" dpkg-query -W -f='${db:Status-Status}\n' | grep -c '^installed$'
}
echo "On a pristine Debian $suite for $arch ($(packages) packages), in a clone of" \
    "$(git rev-parse --short HEAD): ${command[*]}"
# In the background, so that a signal is acted on at once, not once the command has ended.
chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" ${CI:+CI="$CI"} \
    sh -c 'cd /root/facteurs && exec "$@"' sh "${command[@]}" <&0 &
status=0
wait $! || status=$?
echo "Debian $suite then held $(packages) packages; '${command[*]}' ended with status $status"

for pattern in "${bring_back[@]}"; do
    mapfile -t found < <(cd "$clone" && { compgen -G "$pattern" || true; })
    if ((${#found[@]} > 0)); then
        (cd "$clone" && cp --parents -r -t "$checkout" "${found[@]}")
        echo "Brought back into this checkout: ${found[*]}"
    fi
done
leave
if ((status == 0)); then
    rm -rf --one-file-system "$root"
else
    echo "Kept $(du -sh --one-file-system "$root" | cut -f1) in build-$tree/, to be looked into;" \
        "the next run removes it"
fi
exit "$status"
