#!/usr/bin/env bash
# How the program starts on an X server (scripts/on_x_server.sh), where it has what it needs but
# what the test takes away:
#   - a platform that Qt has no plug-in for (-platform nonsense, QT_QPA_PLATFORM=nonsense): the
#     program says so in French, then Qt's own lines, naming the platform and the platforms
#     there are, and ends with status 1;
#   - no session bus (DBUS_SESSION_BUS_ADDRESS unset, no bus in the run-time folder): the
#     program opens its window and ends as ever, and leaves no bus behind, no dbus-launch or
#     dbus-daemon, and nothing in a HOME of its own.
# Usage: start_up_test.sh PROGRAM
set -euo pipefail
# shellcheck source=scripts/libdesktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/libdesktop.sh"
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
missing="facteurs : Qt ne peut pas ouvrir de fenêtre sur la plateforme graphique demandée (option -platform ou variable QT_QPA_PLATFORM) ; Qt dit :"

failed=0
for asked in "-platform nonsense" "QT_QPA_PLATFORM=nonsense"; do
    status=0
    if [[ $asked == -* ]]; then
        timeout 20 "$program" -platform nonsense 2>"$work/err" || status=$?
    else
        QT_QPA_PLATFORM=nonsense timeout 20 "$program" 2>"$work/err" || status=$?
    fi
    mapfile -t said <"$work/err"
    if ((status != 1)) || ((${#said[@]} != 3)) || [[ ${said[0]} != "$missing" ]] ||
        [[ ${said[1]} != *'"nonsense"'* ]] ||
        [[ ${said[2]} != "Available platform plugins are: "*xcb* ]]; then
        echo "With $asked: status $status (1 expected), and on the standard error:" >&2
        cat "$work/err" >&2
        failed=1
    else
        echo "with $asked: status 1, and: ${said[1]}"
    fi
done

# dbus-launch is what libdbus runs to launch a bus on X11: without it, nothing would be.
command -v dbus-launch >/dev/null || fail "no dbus-launch (package dbus-x11): scripts/setup.sh installs it"
mkdir -m 700 "$work/home" "$work/runtime"
mark=FACTEURS_WITHOUT_A_BUS
window() { wmctrl -lp | awk -v pid="$1" '$3 == pid { print $1 }'; }
# shellcheck disable=SC2317 # called through wait_for
shown() { [[ -n $(window "$1") ]]; }
started=$(date +%s%N)
env -u DBUS_SESSION_BUS_ADDRESS HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" "$mark=1" \
    QT_QPA_PLATFORM=xcb "$program" 2>"$work/err" &
pid=$!
wait_for 10 "without a session bus, the window did not show" shown "$pid" || exit 1
echo "without a session bus, the window showed after $((($(date +%s%N) - started) / 1000000)) ms"
wmctrl -i -c "$(window "$pid")"
wait_for 5 "without a session bus, the program went on after its window closed" ended "$pid" ||
    { kill -KILL "$pid" && exit 1; }
wait "$pid" || { echo "without a session bus, the program ended with status $?" >&2 && failed=1; }
# What libdbus launches leaves the program's process tree, with its environment.
for process in $(marked "$mark"); do
    echo "without a session bus, left running: $(cat "/proc/$process/comm" 2>/dev/null)" >&2
    kill "$process"
    failed=1
done
if [[ -n $(ls -A "$work/home") ]]; then
    echo "without a session bus, the program wrote in HOME:" >&2 && find "$work/home" >&2
    failed=1
fi
if [[ -s $work/err ]]; then
    echo "without a session bus, on the standard error:" >&2 && cat "$work/err" >&2
    failed=1
fi
exit "$failed"
