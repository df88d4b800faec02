#!/usr/bin/env bash
# Usage: scripts/pristine_install.sh [PACKAGE]
# Installs the Debian package with apt on a pristine Debian 12 (see on_pristine_debian.sh, made
# afresh for each run) of the package's architecture, starts the installed program there with
# LANG=C, on an X server of this machine (see on_x_server.sh), types 360 into it, prints the
# results box, read back through the clipboard, and closes the window. The package is
# PACKAGE, a .deb, such as the arm64 one of scripts/pristine_build.sh --arch arm64 bookworm
# (which then runs under qemu-user-static), or else this machine's, made by
# scripts/package.sh. Needs root; not part of CI.
. "$(dirname "$0")/libscript.sh"
. "$(dirname "$0")/libdesktop.sh"
cd "$checkout"
case ${1:-} in
--in-pristine)
    # In the pristine system: the package installed with apt, which brings its dependencies;
    # apt's own output shown only if it fails. From a folder that apt's own user, _apt, can
    # read, so that apt reads the package in its sandbox, as it does a download, rather than
    # as root with a notice that it cannot. Then the program, until its window is closed.
    package=$2 display=$3
    local_packages=/srv/facteurs # in a system made for this run alone
    install -d -m 755 "$local_packages"
    install -m 644 "$package" "$local_packages/"
    apt_output=$({ apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y \
        "$local_packages/$(basename "$package")"; } 2>&1) || { echo "$apt_output" >&2 && exit 1; }
    grep -E '^(N|W|E): ' <<<"$apt_output" >&2 || true
    ls /usr/bin/facteurs /usr/share/applications/*.desktop /usr/share/metainfo/*.xml \
        /usr/share/icons/hicolor/scalable/apps/*.svg
    echo "$(dpkg-query -W -f '${Package} ${Version} ${Architecture}' facteurs), on $(uname -m)"
    exec env -i DISPLAY="$display" LANG=C PATH=/usr/bin:/bin facteurs 2>/dev/null
    ;;
--on-x-server)
    package=$2
    # The package's folder and this X server's sockets, seen from the pristine system.
    scripts/on_pristine_debian.sh --arch "$(dpkg-deb --field "$package" Architecture)" \
        --share "$(dirname "$package")" --share /tmp/.X11-unix \
        bookworm scripts/pristine_install.sh --in-pristine "$package" "$DISPLAY" &
    pristine=$!
    # apt downloads the program's dependencies first.
    shown() {
        ended "$pristine" && return
        window=$(xdotool search --class facteurs | tail -n 1) && [[ -n $window ]]
    }
    wait_for 1800 "the installed program showed no window" shown || exit 1
    if ended "$pristine"; then
        wait "$pristine" || exit
        fail "the installed program ended before it showed its window"
    fi
    echo "== the results box of the installed program:"
    scripts/type_into_window.sh "$window" 360
    wmctrl -i -c "$window"
    wait_for 30 "the installed program did not end once its window closed" ended "$pristine" ||
        exit 1
    wait "$pristine"
    ;;
*)
    takes 0 1 "$@"
    scripts/setup.sh pristine test
    package=${1:-$(scripts/package.sh)}
    [[ -f $package ]] || refuse "no package $package"
    exec scripts/on_x_server.sh "$script_path" --on-x-server "$(realpath "$package")"
    ;;
esac
