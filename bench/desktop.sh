#!/usr/bin/env bash
# Usage: bench/desktop.sh [--brief] BUILD_FACTS
# The window's figures on a desktop, each beside its peer's in one run, for the build whose
# build_facts.sh is given, once ./test.sh has built it. Run it on an X server with a window
# manager and the accessibility bus, pinned to two cores, as bench/run.sh does:
#     taskset -c 0,1 scripts/on_x_server.sh bench/desktop.sh build/build_facts.sh
#   - start-up to the first map of the window, in turn, 15 runs each: xcalc, Qt's own floor
#     (bench/bare_window, an empty window, then one with a label), facteurs, and facteurs under
#     GNOME's name, where Qt loads its GTK3 theme (qt6-gtk-platformtheme);
#   - what that theme gives the window, with and without it;
#   - the CPU of the idle window, facteurs's and xcalc's, 12 s after the map, over 20 s;
#   - bench/desktop_session: the CPU of a change against the log's length, with a full number
#     box, idle with it, and the memory of a line of a session typed into.
# --brief runs each once, shortly: it checks that they still run; the figures mean nothing.
. "$(dirname "$0")/../scripts/libscript.sh"
runs=15 rest=12 idle=20 brief=()
if [[ ${1:-} == --brief ]]; then
    runs=1 rest=1 idle=1 brief=(--brief)
    shift
fi
takes 1 1 "$@"
# shellcheck source=/dev/null # written by CMake from cmake/build_facts.sh.in
. "$1"
[[ -n ${DISPLAY:-} ]] || refuse "no X server; run it through scripts/on_x_server.sh"
command -v xcalc >/dev/null || skip "no xcalc (scripts/setup.sh bench)"
bin=$(dirname "$1")/bench
facteurs=$FACTEURS_PROGRAM
gnome="XDG_CURRENT_DESKTOP=GNOME"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$bin/startup_time" "$runs" xcalc "$bin/bare_window" "$bin/bare_window --text" "$facteurs" \
    "$gnome $facteurs"
echo "The platform theme, without and with GNOME's name:"
"$bin/theme_facts"
env "$gnome" "$bin/theme_facts"
"$bin/startup_time" --idle "$rest" "$idle" xcalc "$facteurs"
"$bin/desktop_session" "${brief[@]}"
