#!/usr/bin/env bash
# Usage: scripts/type_on_wayland.sh [FOLDER]
# Meets the real window as a person does on a Wayland desktop, on a headless sway of its own
# (see on_wayland.sh): types 360 over the number box's text with a virtual keyboard, moves to
# the results with Tab, copies them with Ctrl+A, Ctrl+C, reads the clipboard back with wl-paste
# and checks the top line, takes a screenshot, then closes the window and checks that the
# program ends with status 0. Then shows the window on weston, which draws no title bars, so
# that Qt draws its own, and takes a screenshot of that too. The screenshots go to FOLDER, by
# default $TMPDIR or /tmp.
. "$(dirname "$0")/libscript.sh"
. "$(dirname "$0")/libdesktop.sh"
cd "$checkout"
if [[ ${1:-} != --on-wayland ]]; then
    takes 0 1 "$@"
    folder=${1:-${TMPDIR:-/tmp}}
    [[ -d $folder ]] || refuse "'$folder' is not a folder"
    set_up run test wayland-look
    scripts/build.sh build >/dev/null
    exec scripts/on_wayland.sh "$script_path" --on-wayland "$(realpath "$folder")"
fi
screenshot=$2/facteurs-on-sway.png
# shellcheck source=/dev/null # written by CMake from cmake/build_facts.sh.in
. build/build_facts.sh
make_session

QT_QPA_PLATFORM=wayland "$FACTEURS_PROGRAM" 2>/dev/null &
program=$!
# shellcheck disable=SC2317,SC2329 # called by wait_for
shown() { swaymsg -t get_tree | grep -qF "\"app_id\": \"$FACTEURS_APPLICATION_ID\""; }
wait_for 10 "the window did not show on sway" shown || exit 1
echo "window: $(swaymsg -t get_tree | grep -oF "\"name\": \"$FACTEURS_CAPTION\"")"
sleep 0.5

wtype -M ctrl a -m ctrl
wtype 360
sleep 0.5
wtype -k Tab
wtype -M ctrl a -m ctrl
wtype -M ctrl c -m ctrl
sleep 0.5
results=$(wl-paste --no-newline | tr -d '\r')
echo "results box, read with wl-paste:"
echo "    ${results//$'\n'/$'\n'    }"
grim "$screenshot"
echo "screenshot: $screenshot"

swaymsg "[app_id=\"$FACTEURS_APPLICATION_ID\"] kill" >/dev/null
status=0
wait "$program" || status=$?
echo "closed: the program ended with status $status"

# weston's screenshooter, allowed by --debug, writes into the current folder.
(
    cd "$scratch"
    weston --backend=headless-backend.so --use-pixman --width=640 --height=480 \
        --socket=wayland-weston --debug >weston.log 2>&1 &
    weston=$!
    wait_for 10 "weston did not come up" test -S "$XDG_RUNTIME_DIR/wayland-weston" ||
        fail "$(cat weston.log)"
    export WAYLAND_DISPLAY=wayland-weston
    QT_QPA_PLATFORM=wayland "$FACTEURS_PROGRAM" 2>/dev/null &
    sleep 2
    weston-screenshooter
    mv wayland-screenshot-*.png "$2/facteurs-on-weston.png"
    kill $! "$weston"
)
echo "screenshot with Qt's own title bar: $2/facteurs-on-weston.png"

check_equal "the top line" "$(head -1 <<<"$results")" '360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; '
check_equal "the program's exit status" "$status" 0
conclude
