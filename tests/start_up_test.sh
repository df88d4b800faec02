#!/usr/bin/env bash
# Usage: start_up_test.sh BUILD_FACTS
# How the build's program starts on an X server (scripts/on_x_server.sh), where it has what it
# needs but what the test takes away or asks for:
#   - what it refuses before Qt starts, with status 2, a line in French and no window: a platform
#     it is not made for (vnc, which would serve the window to the network, linuxfb, which would
#     take the screen, nonsense), from -platform or QT_QPA_PLATFORM; an X11 visual (-visual 0
#     crashes Qt); screens' scale factors that Qt cannot draw at;
#   - a platform it is made for that Qt has no plug-in for here (windows): Qt's own lines, then
#     the program's in French and the platforms there are, and status 1, not a core dump;
#   - the session bus (DBUS_SESSION_BUS_ADDRESS unset, no bus in the run-time folder): the
#     program opens its window and ends as ever, and leaves no bus behind, no dbus-launch or
#     dbus-daemon, and nothing in a HOME of its own but what was there before it started. Qt's
#     fontconfig writes a cache of its own in HOME for the fonts that the system's cache does
#     not cover yet (fonts installed after it was made): that cache is made before the program
#     starts, by fontconfig's own fc-cache, so that it is not blamed on the program.
. "$(dirname "$0")/../scripts/libscript.sh"
takes 1 1 "$@"
# shellcheck source=/dev/null # written by CMake from cmake/build_facts.sh.in
. "$1"
program=$FACTEURS_PROGRAM
make_scratch
see="Saisissez « facteurs --help » pour plus d'informations."
theirs=", qui n'est pas de celles du programme : xcb, wayland, wayland-egl, windows, offscreen ou minimal"

# refused ERROR [VARIABLE=VALUE...] -- [ARGUMENT...]: the program ends at once with status 2, and
# ERROR, exactly, on its standard error.
refused() {
    local error=$1 environment=() status=0
    shift
    while [[ $1 != -- ]]; do environment+=("$1") && shift; done
    shift
    env "${environment[@]}" timeout 20 "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    if ((status != 2)) || [[ -s $scratch/out || $(cat "$scratch/err") != "$error" ]]; then
        fault "with ${environment[*]} facteurs $*: status $status (2 expected), and:"
        cat "$scratch/out" "$scratch/err" >&2
    else
        echo "with ${environment[*]} facteurs $*: status 2, and: $(head -n 1 "$scratch/err")"
    fi
}

for platform in vnc linuxfb nonsense "xcb;vnc"; do
    refused "facteurs : l'option « -platform » demande la plateforme graphique « $platform »$theirs"$'\n'"$see" -- -platform "$platform"
    refused "facteurs : QT_QPA_PLATFORM demande la plateforme graphique « $platform »$theirs." \
        "QT_QPA_PLATFORM=$platform" --
done
refused "facteurs : option refusée « -visual » : un visuel que le serveur X n'a pas arrêterait Qt en pleine création de la fenêtre"$'\n'"$see" -- -visual 0
for factors in 1e9 inf 1e-9 "1;HDMI-1=100"; do
    refused "facteurs : QT_SCREEN_SCALE_FACTORS vaut « $factors », où Qt attend des facteurs d'échelle de 0.1 à 10, écrits avec un point, séparés par « ; », chacun seul ou après le nom de son écran et « = », comme 1.5;2." \
        "QT_SCREEN_SCALE_FACTORS=$factors" --
done

cannot_start="facteurs : Qt ne peut pas ouvrir de fenêtre sur la plateforme graphique demandée (option -platform ou variable QT_QPA_PLATFORM) ; Qt dit :"
status=0
QT_QPA_PLATFORM=windows timeout 20 "$program" 2>"$scratch/err" || status=$?
mapfile -t said <"$scratch/err"
if ((status != 1 || ${#said[@]} != 3)) || [[ ${said[0]} != *'"windows"'* ]] ||
    [[ ${said[1]} != "$cannot_start" ]] || [[ ${said[2]} != "Available platform plugins are: "*xcb* ]]; then
    fault "with a platform Qt has no plug-in for: status $status (1 expected), and on the standard error:"
    cat "$scratch/err" >&2
else
    echo "with a platform Qt has no plug-in for: status 1, and: ${said[0]}"
fi

# dbus-launch is what libdbus runs to launch a bus on X11: without it, none could be launched.
command -v dbus-launch >/dev/null || fail "no dbus-launch (dbus-x11): scripts/setup.sh test installs it"
mkdir -m 700 "$scratch/home" "$scratch/runtime"
mark=FACTEURS_WITHOUT_A_BUS
window() { wmctrl -lp | awk -v pid="$1" '$3 == pid { print $1 }'; }
# shellcheck disable=SC2317,SC2329 # called through wait_for
shown() { [[ -n $(window "$1") ]]; }
HOME="$scratch/home" fc-cache
home_before=$(find "$scratch/home" -printf '%p %s %T@\n' | sort)
started=$(date +%s%N)
env -u DBUS_SESSION_BUS_ADDRESS HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    "$mark=1" QT_QPA_PLATFORM=xcb "$program" 2>"$scratch/err" &
pid=$!
# A bound for a slow machine, such as an architecture under emulation, not a time the window is
# expected in.
wait_for 90 "without a session bus, the window did not show" shown "$pid" || exit 1
echo "without a session bus, the window showed after $((($(date +%s%N) - started) / 1000000)) ms"
wmctrl -i -c "$(window "$pid")"
wait_for 30 "without a session bus, the program went on after its window closed" ended "$pid" ||
    { kill -KILL "$pid" && exit 1; }
wait "$pid" || fault "without a session bus, the program ended with status $?"
# What libdbus launches leaves the program's process tree, and keeps its environment.
while read -r environment; do
    process=${environment#/proc/} && process=${process%/environ}
    fault "without a session bus, left running: $(cat "/proc/$process/comm" 2>/dev/null)"
    kill "$process" 2>/dev/null || true
done < <(grep -lsz "^$mark=" /proc/[0-9]*/environ)
home_after=$(find "$scratch/home" -printf '%p %s %T@\n' | sort)
if [[ $home_after != "$home_before" ]]; then
    fault "without a session bus, the program wrote in HOME:"
    diff <(echo "$home_before") <(echo "$home_after") >&2
fi
if [[ -s $scratch/err ]]; then
    fault "without a session bus, on the standard error:" && cat "$scratch/err" >&2
fi
conclude
