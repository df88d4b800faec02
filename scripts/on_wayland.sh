#!/usr/bin/env bash
# Runs a command as on a Wayland desktop: on a compositor of its own, a headless sway, with a
# seat that has a keyboard, and with a session bus and the accessibility bus, which assistive
# technology listens on. The command finds the compositor through WAYLAND_DISPLAY, and sway's
# IPC through SWAYSOCK (for swaymsg). Ends them all after it, with the command's exit status.
set -euo pipefail
# sway will not run as root; as root, it runs as an ordinary user of a user namespace. Where
# no such namespace can be made, the command cannot run: exit status 77 says it was skipped.
if [[ $(id -u) -eq 0 ]]; then
    if ! unshare --user --map-user=1000 --map-group=1000 true 2>/dev/null; then
        echo "on_wayland.sh: no user namespace for sway here: skipped" >&2
        exit 77
    fi
    exec unshare --user --map-user=1000 --map-group=1000 -- "$0" "$@"
fi
if [[ -z ${ON_WAYLAND_BUS:-} ]]; then
    ON_WAYLAND_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT

# A private runtime folder: the compositor's sockets, and nobody else's, are in it.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SWAYSOCK DISPLAY
# No screen, no input devices, drawing in memory; no bar, wallpaper nor X server to start.
printf '%s\n' 'output * resolution 1280x800' 'xwayland disable' >"$scratch/sway.config"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$scratch/sway.config" >"$scratch/sway.log" 2>&1 &
# sway names its sockets once it listens: the display's, and its IPC's, which swaymsg uses.
for _ in $(seq 100); do
    sockets=("$XDG_RUNTIME_DIR"/wayland-? "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
    [[ -S ${sockets[0]} ]] && SWAYSOCK=${sockets[1]} swaymsg -t get_version >/dev/null 2>&1 && break
    sleep 0.1
done
[[ -S ${sockets[0]} && -S ${sockets[1]} ]] || { cat "$scratch/sway.log" >&2; exit 1; }
export WAYLAND_DISPLAY=${sockets[0]##*/} SWAYSOCK=${sockets[1]}

# A virtual keyboard that stays in the seat for the whole run, as a desktop's keyboard does:
# one made for each typing would come too late for its first key.
wtype -s 86400000 &
for _ in $(seq 100); do
    swaymsg -t get_inputs | grep -q '"type": "keyboard"' && break
    sleep 0.1
done
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &

"$@"
