#!/usr/bin/env bash
# Usage: scripts/on_x_server.sh COMMAND [ARGUMENT...]
# Runs a command as on a desktop: on an X server of its own, Xvfb, with a window manager,
# openbox, so that its windows are activated and take the keyboard, and with a session bus and
# the accessibility bus, which assistive technology listens on. Ends them all after it, with
# the command's exit status.
. "$(dirname "$0")/libscript.sh"
. "$(dirname "$0")/libdesktop.sh"
takes_command "$@"
make_session
make_runtime_dir
start_session_bus

# Xvfb picks a free display and writes its number once it accepts clients. Left to itself, it
# resets whenever its last client leaves, and drops then every client still connecting: a poll
# for the window manager that leaves just as openbox connects would make openbox fail ("Failed
# to open the display"), the more often on a loaded machine. Hence -noreset.
Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp \
    3>"$scratch/display" 2>"$scratch/xvfb.log" &
wait_for 30 "Xvfb gave no display" test -s "$scratch/display" || fail "$(cat "$scratch/xvfb.log")"
DISPLAY=:$(cat "$scratch/display")
export DISPLAY

start_accessibility_bus
window_manager_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wait_for 30 "openbox did not come up on $DISPLAY" window_manager_is_up ||
    fail "$(cat "$scratch/openbox.log" "$scratch/xvfb.log")"

run "$@"
