#!/usr/bin/env bash
# Installs the Debian package with apt on a pristine Debian 12, a minimal system made with
# debootstrap in a folder (kept in build-pristine/ for the next run), then starts the installed
# program there on an X server of its own (see on_x_server.sh), with LANG=C, types 360 into
# it and prints the results box, read back through the clipboard. Needs root; not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build-pristine
if [[ ${1:-} != --on-x-server ]]; then
    scripts/setup.sh pristine
    package=$(scripts/package.sh)
    [[ -x $root/usr/bin/apt-get ]] ||
        debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
    cp "$package" "$root/tmp/facteurs.deb"
    mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
    chroot "$root" sh -c 'apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/facteurs.deb >/dev/null'
    chroot "$root" sh -c 'ls /usr/bin/facteurs /usr/share/applications/*.desktop \
        /usr/share/metainfo/*.xml /usr/share/icons/hicolor/scalable/apps/*.svg'
    exec scripts/on_x_server.sh "$0" --on-x-server
fi

# The installed program, in the pristine system, on this X server.
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
# Only this program is ended, by its id: other facteurs may run on this machine.
trap 'kill "${program:-}" 2>/dev/null || true; umount "$root/tmp/.X11-unix" "$root/proc"' EXIT
chroot "$root" env -i DISPLAY="$DISPLAY" LANG=C PATH=/usr/bin:/bin facteurs >/dev/null 2>&1 &
program=$! # chroot and env run facteurs in their own process
window=$(xdotool search --sync --class facteurs | tail -1)
xdotool windowactivate --sync "$window"
sleep 1
xdotool key End BackSpace BackSpace
xdotool type --delay 80 360
xdotool key Tab ctrl+a ctrl+c
sleep 1
echo "== the results box of the installed program:"
xclip -o -selection clipboard
