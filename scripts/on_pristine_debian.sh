#!/usr/bin/env bash
# Usage: on_pristine_debian.sh SUITE [COMMAND...], e.g. on_pristine_debian.sh trixie
# Runs the README's test command, ./test.sh (or the command given), on a pristine Debian of
# that suite (bookworm, trixie, testing), as a new user of that release would: in a minimal
# system made with debootstrap from this machine's Debian mirror, with nothing else installed,
# as root in a chroot, in a clone of this checkout's current commit. The base system is made at
# most once a week and kept in /var/cache/facteurs; each run unpacks it afresh into
# build-SUITE/, which stays there, to be looked into, until the next run. Needs root.
set -euo pipefail
cd "$(dirname "$0")/.."
suite=${1:?"usage: $0 SUITE [COMMAND...]"}
shift
command=("${@:-./test.sh}")
cache=/var/cache/facteurs
base=$cache/$suite-minbase.tar
root=$PWD/build-$suite

[[ $(id -u) -eq 0 ]] || { echo "$0: needs root, for debootstrap and chroot" >&2 && exit 1; }
# One run at a time in this checkout: another would end this one's processes and remove its tree.
exec 8>"$root.lock"
flock -n 8 || { echo "$0: another run is using $root" >&2 && exit 1; }
scripts/setup.sh pristine

# The archive as this machine's own apt sources name it, in either format, else Debian's own.
archive() {
    local uri
    uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v '^ *#' |
        grep -oE "https?://[^ ]+/$1/?( |\$)" | head -1 | tr -d ' ')
    echo "${uri:-http://deb.debian.org/$1}"
}
mirror=$(archive debian)

mkdir -p "$cache"
(
    flock 9 # another run making the same base waits for it
    [[ -n $(find "$base" -mtime -7 2>/dev/null) ]] && exit
    stage=$(mktemp -d "$cache/$suite.XXXXXX")
    chmod 755 "$stage" # the root of a system, that every user goes through
    trap 'rm -rf --one-file-system "$stage"' EXIT
    echo "Making a minimal Debian $suite from $mirror in $base"
    debootstrap --variant=minbase "$suite" "$stage" "$mirror" >"$stage.log" 2>&1 ||
        { cat "$stage.log" >&2 && rm -f "$stage.log" && exit 1; }
    rm -f "$stage.log"
    # As an installed system has them: the release, its updates and its security updates.
    printf 'deb %s %s main\n' "$mirror" "$suite" "$mirror" "$suite-updates" \
        "$(archive debian-security)" "$suite-security" >"$stage/etc/apt/sources.list"
    tar -C "$stage" --numeric-owner -cf "$base.new" . && mv "$base.new" "$base"
) 9>"$cache/$suite.lock"

# Whatever still runs in the chroot is ended, then what was mounted there is unmounted.
leave() {
    for process in /proc/[0-9]*; do
        [[ $(readlink "$process/root" 2>/dev/null) == "$root" ]] &&
            kill -9 "${process#/proc/}" 2>/dev/null || true # ended meanwhile
    done
    for mount in dev/shm dev/pts proc; do
        ! mountpoint -q "$root/$mount" || umount "$root/$mount"
    done
}
leave
rm -rf --one-file-system "$root"
trap leave EXIT
trap 'exit 1' INT TERM HUP # so that leave runs then too, and ends the command
mkdir "$root"
# By number: the chroot's users are not this system's, apt's _apt say.
tar -C "$root" --numeric-owner -xf "$base"
# A mirror that no longer follows the archive, as one taken at a date does, serves Release files
# past their Valid-Until date, which apt refuses: for those suites alone, apt is told not to
# check it (Check-Valid-Until false). debootstrap checks signatures, not dates.
mapfile -t sources <"$root/etc/apt/sources.list"
expired=()
for source in "${sources[@]}"; do
    read -r _ uri release _ <<<"$source"
    fetched=$(mktemp)
    /usr/lib/apt/apt-helper download-file "$uri/dists/$release/InRelease" "$fetched" \
        >/dev/null 2>&1 || true # unreachable: apt in the chroot says so
    until=$(sed -n 's/^Valid-Until: //p' "$fetched")
    rm -f "$fetched"
    if [[ -n $until ]] && (($(date -d "$until" +%s) < $(date +%s))); then
        expired+=("$release")
        sed -i "s|^deb $uri $release |deb [check-valid-until=no] $uri $release |" \
            "$root/etc/apt/sources.list"
    fi
done
((${#expired[@]} == 0)) || echo "The mirror's Release files of ${expired[*]} have expired:" \
    "apt in $root does not check their dates"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

git clone --quiet "$PWD" "$root/root/facteurs"
git -C "$root/root/facteurs" checkout --quiet --detach "$(git rev-parse HEAD)"

echo "On a pristine Debian $suite ($(chroot "$root" dpkg-query -f '.\n' -W | wc -l) packages)," \
    "in a clone of $(git rev-parse --short HEAD): ${command[*]}"
# In the background, so that a signal is acted on at once, not once the command has ended.
chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" ${CI:+CI="$CI"} \
    sh -c 'cd /root/facteurs && exec "$@"' sh "${command[@]}" <&0 &
status=0
wait $! || status=$?
echo "Debian $suite then held $(chroot "$root" dpkg-query -f '.\n' -W | wc -l) packages;" \
    "'${command[*]}' ended with status $status"
exit "$status"
