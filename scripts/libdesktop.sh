# shellcheck shell=bash
# What the scripts that give a command a desktop have in common, sourced by them
# (scripts/on_x_server.sh, scripts/on_wayland.sh, scripts/screen_reader.sh,
# scripts/type_on_wayland.sh, tests/closing_test.sh):
#   make_scratch             a scratch folder, $scratch, with all that the script starts in it
#   make_runtime_dir         a run-time folder in it, $XDG_RUNTIME_DIR, for the servers' sockets
#   run COMMAND...           the command, which an interruption ends at once
#   start_session_bus        a session bus of its own, its socket in the scratch folder
#   start_accessibility_bus  the bus that assistive technology listens on
#   wait_for SECONDS WHAT COMMAND...   every wait is bounded
#   ended PID                          for wait_for: that process is gone
#   skip REASON, fail MESSAGE          how a script gives up
# Whatever a script started is ended when it ends, fails or is interrupted, and nothing of it is
# left in /tmp: its sockets and logs are in the scratch folder. Should the script be killed
# outright, as CTest kills a test at its TIMEOUT, a guard outside its process tree does the same.

desktop_script=${0##*/}

# Says what went wrong, and ends the script with status 1.
fail() {
    echo "$desktop_script: $*" >&2
    exit 1
}

# Ends the script with status 77, which CTest counts as skipped. The reason goes to standard
# output on a line of its own, which CTest's summary repeats (tests/skip_reasons.cmake).
skip() {
    echo "skipped: $desktop_script: $*"
    exit 77
}

# Runs COMMAND every 50 ms until it succeeds, for at most SECONDS; past that, says
# that WHAT did not happen in time and returns 1.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        if ((SECONDS >= deadline)); then
            echo "$desktop_script: $what: not within $seconds s" >&2
            return 1
        fi
        sleep 0.05
    done
}

ended() {
    ! kill -0 "$1" 2>/dev/null
}

# A scratch folder, $scratch. Every process the script starts carries the folder's mark in its
# environment, and so does whatever those start in turn: at the end, each one still running is
# ended, then the folder is removed.
make_scratch() {
    scratch=$(mktemp -d --tmpdir "facteurs-${desktop_script%.sh}.XXXXXX")
    desktop_mark=FACTEURS_SESSION_${scratch##*.}
    export "$desktop_mark=$$"
    trap end_session EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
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

end_session() {
    local status=$?
    trap - EXIT INT TERM HUP
    end_marked "$desktop_mark" TERM
    # A moment to end as asked, for Xvfb to remove its socket say; then no more asking.
    for _ in $(seq 30); do
        [[ -n $(marked "$desktop_mark") ]] || break
        sleep 0.1
    done
    end_marked "$desktop_mark" KILL
    rm -rf "$scratch"
    exit "$status"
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
