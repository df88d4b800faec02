#!/usr/bin/env bash
# Usage: scripts/on_wayland.sh COMMAND [ARGUMENT...]
# Runs a command as on a Wayland desktop: on a compositor of its own, a headless sway, with a
# seat that has a keyboard, and with a session bus and the accessibility bus, which assistive
# technology listens on. The command finds the compositor through WAYLAND_DISPLAY, and sway's
# IPC through SWAYSOCK (for swaymsg). Ends them all after it, with the command's exit status.
#
# sway will not run as root. As root, the whole session runs as user 1000 of a user namespace,
# where it owns what root owns. Where no such namespace can be made, in a chroot say, sway alone
# runs as an ordinary user, nobody, and the command as root, as its clients. Where neither can
# be done, exit status 77 says that the command was skipped.
. "$(dirname "$0")/libscript.sh"
. "$(dirname "$0")/libdesktop.sh"
takes_command "$@"
as_compositor_user=()
if [[ $(id -u) -eq 0 ]]; then
    in_namespace=(unshare --user --map-user=1000 --map-group=1000)
    as_compositor_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    if "${in_namespace[@]}" true 2>/dev/null; then
        exec "${in_namespace[@]}" -- "$0" "$@"
    fi
    "${as_compositor_user[@]}" true 2>/dev/null ||
        skip "sway will not run as root, and here neither a user namespace nor another user" \
            "can be had for it"
fi
make_session
make_runtime_dir
start_session_bus
unset WAYLAND_DISPLAY SWAYSOCK DISPLAY

# The compositor's own run-time folder, where its sockets are, and its home.
compositor=$scratch/compositor
mkdir -m 700 "$compositor"
# No screen, no input devices, drawing in memory; no bar, wallpaper nor X server to start.
printf '%s\n' 'output * resolution 1280x800' 'xwayland disable' >"$compositor/sway.config"
if ((${#as_compositor_user[@]} > 0)); then
    chmod 711 "$scratch"
    chown -R 65534:65534 "$compositor"
fi
"${as_compositor_user[@]}" env HOME="$compositor" XDG_RUNTIME_DIR="$compositor" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$compositor/sway.config" >"$scratch/sway.log" 2>&1 &
# sway names its sockets once it listens: the display's, and its IPC's, which swaymsg uses.
sway_is_up() {
    sockets=("$compositor"/wayland-? "$compositor"/sway-ipc.*.sock)
    [[ -S ${sockets[0]} && -S ${sockets[1]} ]] &&
        SWAYSOCK=${sockets[1]} swaymsg -t get_version >/dev/null 2>&1
}
wait_for 30 "sway did not come up" sway_is_up || fail "$(cat "$scratch/sway.log")"
# By their full paths: the clients' run-time folder is not the compositor's.
export WAYLAND_DISPLAY=${sockets[0]} SWAYSOCK=${sockets[1]}

# A virtual keyboard that stays in the seat for the whole run, as a desktop's keyboard does:
# one made for each typing would come too late for its first key.
wtype -s 86400000 &
keyboard_is_in() { swaymsg -t get_inputs | grep -q '"type": "keyboard"'; }
wait_for 30 "the virtual keyboard did not join sway's seat" keyboard_is_in
start_accessibility_bus

run "$@"
