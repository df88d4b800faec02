#!/usr/bin/env bash
# Usage: scripts/pristine_install.sh
# Installs the Debian package with apt on a pristine Debian 12 (see on_pristine_debian.sh, made
# afresh for each run), starts the installed program there with LANG=C, on an X server of this
# machine (see on_x_server.sh), types 360 into it, prints the results box, read back through the
# clipboard, and closes the window. Needs root; not part of CI.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
case ${1:-} in
--in-pristine)
    # In the pristine system: the package installed with apt, which brings its dependencies;
    # apt's own output shown only if it fails. Then the program, until its window is closed.
    package=$2 display=$3
    apt_output=$({ apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y "$package"; } \
        2>&1) || { echo "$apt_output" >&2 && exit 1; }
    ls /usr/bin/facteurs /usr/share/applications/*.desktop /usr/share/metainfo/*.xml \
        /usr/share/icons/hicolor/scalable/apps/*.svg
    exec env -i DISPLAY="$display" LANG=C PATH=/usr/bin:/bin facteurs 2>/dev/null
    ;;
--on-x-server)
    package=$2
    # The package's folder and this X server's sockets, seen from the pristine system.
    scripts/on_pristine_debian.sh --share "$(dirname "$package")" --share /tmp/.X11-unix \
        bookworm scripts/pristine_install.sh --in-pristine "$package" "$DISPLAY" &
    pristine=$!
    # apt downloads the program's dependencies first.
    shown() {
        ended "$pristine" && return
        window=$(xdotool search --class facteurs | tail -n 1) && [[ -n $window ]]
    }
    wait_for 900 "the installed program showed no window" shown || exit 1
    if ended "$pristine"; then
        wait "$pristine" || exit
        fail "the installed program ended before it showed its window"
    fi
    timeout 10 xdotool windowactivate --sync "$window"
    sleep 1
    xdotool key End BackSpace BackSpace
    xdotool type --delay 80 360
    xdotool key Tab ctrl+a ctrl+c
    sleep 1
    echo "== the results box of the installed program:"
    xclip -o -selection clipboard
    echo
    wmctrl -i -c "$window"
    wait_for 30 "the installed program did not end once its window closed" ended "$pristine" ||
        exit 1
    wait "$pristine"
    ;;
*)
    takes 0 0 "$@"
    scripts/setup.sh pristine test
    package=$(realpath "$(scripts/package.sh)")
    exec scripts/on_x_server.sh "$script_path" --on-x-server "$package"
    ;;
esac
