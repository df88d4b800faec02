# shellcheck shell=bash
# What the scripts that give a command a desktop have in common, sourced by them after
# scripts/libscript.sh, on which it builds (scripts/on_x_server.sh, scripts/on_wayland.sh,
# scripts/screen_reader.sh, scripts/type_on_wayland.sh):
#   takes_command ARGUMENT...  refuses no command, or an option, for a script that runs one
#   make_session               a scratch folder, $scratch, whose processes end with the script
#   make_runtime_dir           a run-time folder in it, $XDG_RUNTIME_DIR, for servers' sockets
#   run COMMAND...             the command, which an interruption ends at once
#   start_session_bus          a session bus of its own, its socket in the scratch folder
#   start_accessibility_bus    the bus that assistive technology listens on
# Whatever a script started is ended when it ends, fails or is interrupted, and nothing of it is
# left in /tmp: its sockets and logs are in the scratch folder. Should the script be killed
# outright, as CTest kills a test at its TIMEOUT, a guard outside its process tree does the same.

takes_command() {
    (($# > 0)) || refuse "takes a command to run"
    [[ $1 != -* ]] || refuse "unknown option '$1'"
}

# A scratch folder, $scratch (make_scratch). Every process the script starts carries the
# folder's mark in its environment, and so does whatever those start in turn: at the end, each
# one still running is ended, then the folder is removed.
make_session() {
    make_scratch
    # shellcheck disable=SC2154 # made by make_scratch, of scripts/libscript.sh
    desktop_mark=FACTEURS_SESSION_${scratch##*.}
    export "$desktop_mark=$$"
    at_exit end_session
    # The guard waits for this script, in a session of its own, its output going nowhere, so
    # that CTest neither kills it with the test nor waits for it.
    # shellcheck disable=SC2016 # the guard's script, with its own arguments
    setsid -f env -i PATH="$PATH" sh -c "$(declare -f marked end_marked)"'
        tail --pid="$1" -f /dev/null
        end_marked "$2" KILL
        rm -rf "$3"' guard "$$" "$desktop_mark" "$scratch" </dev/null >/dev/null 2>&1
}

# The processes that carry MARK in their environment, one a line, but this shell and the grep
# that found them.
marked() {
    grep -lsz "^$1=" /proc/[0-9]*/environ | while read -r process; do
        process=${process#/proc/}
        process=${process%/environ}
        [ "$process" = "$$" ] || ! kill -0 "$process" 2>/dev/null || echo "$process"
    done
}

# end_marked MARK SIGNAL: sends SIGNAL to each of them.
end_marked() {
    for process in $(marked "$1"); do
        kill "-$2" "$process" 2>/dev/null || true # ended meanwhile
    done
}

# shellcheck disable=SC2317,SC2329 # called through wait_for
none_marked() { [[ -z $(marked "$1") ]]; }

# Before the folder goes: a moment to end as asked, for Xvfb to remove its socket say; then no
# more asking.
end_session() {
    end_marked "$desktop_mark" TERM
    wait_for 3 "asked to end" none_marked "$desktop_mark" 2>/dev/null || true # then made to
    end_marked "$desktop_mark" KILL
}

# A run-time folder in the scratch folder, $XDG_RUNTIME_DIR, for the servers' sockets.
make_runtime_dir() {
    export XDG_RUNTIME_DIR=$scratch/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Runs the command in the background and waits for it, so that a signal to the script is acted
# on at once, not once the command has ended; its standard input stays the script's.
run() {
    local status=0
    "$@" <&0 &
    wait $! || status=$?
    return "$status"
}

# A session bus, as a desktop session has, that the command finds through
# DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$scratch/session-bus" \
        --print-address=3 3>"$scratch/session-bus.address" >"$scratch/session-bus.log" 2>&1 &
    wait_for 10 "the session bus did not start" test -s "$scratch/session-bus.address" ||
        { cat "$scratch/session-bus.log" >&2 && return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/session-bus.address")
    export DBUS_SESSION_BUS_ADDRESS
}

bus_has() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# The accessibility bus, which assistive technology and the toolkit's bridge find through the
# session bus; started before the command, so that the command's first question finds it.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &
    wait_for 10 "the accessibility bus did not start" bus_has org.a11y.Bus ||
        { cat "$scratch/at-spi.log" >&2 && return 1; }
}
