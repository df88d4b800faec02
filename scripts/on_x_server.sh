#!/usr/bin/env bash
# Runs a command as on a desktop: on an X server of its own, Xvfb, with a window manager,
# openbox, so that its windows are activated and take the keyboard, and with a session bus and
# the accessibility bus, which assistive technology listens on. Ends them all after it, with
# the command's exit status.
set -euo pipefail
if [[ -z ${ON_X_SERVER_BUS:-} ]]; then
    ON_X_SERVER_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
for _ in $(seq 100); do
    [[ -s $scratch/display ]] && break
    sleep 0.1
done
[[ -s $scratch/display ]] || { cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$scratch/display")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &
window_manager_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# With many X servers starting at once, openbox now and then fails to open a display that Xvfb
# has just said it serves ("Failed to open the display from the DISPLAY environment
# variable"), and opens it a moment later: it is given three tries.
for _ in 1 2 3; do
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    for _ in $(seq 50); do
        window_manager_is_up && break 2
        kill -0 $! 2>/dev/null || break
        sleep 0.1
    done
    kill $! 2>/dev/null || true
done
if ! window_manager_is_up; then
    echo "on_x_server.sh: no window manager came up on $DISPLAY:" >&2
    cat "$scratch/openbox.log" >&2
    exit 1
fi

"$@"
