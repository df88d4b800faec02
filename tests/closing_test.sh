#!/usr/bin/env bash
# Usage: closing_test.sh BUILD_FACTS [CLOSES]
# Closing the window ends the program, every time: starts the build's program again and again, has
# the desktop close its window as the close button does, and fails if a process is left, or
# ends with a status other than 0. On a Wayland compositor (WAYLAND_DISPLAY set: sway, see
# scripts/on_wayland.sh) the compositor asks the window to close; on an X server (see
# scripts/on_x_server.sh) the window manager does. The program runs on one CPU, as on a busy or
# a small machine: a race in its teardown shows far more often so. CLOSES is 30 by default.
. "$(dirname "$0")/../scripts/libscript.sh"
takes 1 2 "$@"
# shellcheck source=/dev/null # written by CMake from cmake/build_facts.sh.in
. "$1"
program=$FACTEURS_PROGRAM application_id=$FACTEURS_APPLICATION_ID closes=${2:-30}

if [[ -n ${WAYLAND_DISPLAY:-} ]]; then
    export QT_QPA_PLATFORM=wayland
    shown() { swaymsg -t get_tree | grep -q "\"pid\": $1,"; }
    close() { swaymsg "[app_id=\"$application_id\"] kill" >/dev/null; }
else
    export QT_QPA_PLATFORM=xcb
    # wmctrl -lp: a line for each window, its id first and its process third.
    window() { wmctrl -lp | awk -v pid="$1" '$3 == pid { print $1 }'; }
    shown() { [[ -n $(window "$1") ]]; }
    close() { wmctrl -i -c "$(window "$1")"; }
fi
# The first CPU that this test may use.
cpu=$(awk -F'[:,-]' '/^Cpus_allowed_list/ { print $2 + 0 }' /proc/self/status)

left=0 failed=0 slowest=0
for _ in $(seq "$closes"); do
    taskset -c "$cpu" "$program" 2>/dev/null &
    pid=$!
    wait_for 10 "the window did not show" shown "$pid" || exit 1
    closed=$(date +%s%N)
    close "$pid"
    # A process still there 5 s after its window closed has hung: it would never end.
    if ! wait_for 5 "the program went on after its window closed" ended "$pid" 2>/dev/null; then
        left=$((left + 1))
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null || true
    else
        took=$(($(date +%s%N) - closed))
        ((took < slowest)) || slowest=$took
        wait "$pid" || failed=$((failed + 1))
    fi
done

echo "$QT_QPA_PLATFORM: $closes windows closed, $left processes left running," \
    "$failed ended with an error; the slowest to end took $((slowest / 1000000)) ms"
((left == 0 && failed == 0))
