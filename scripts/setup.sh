#!/usr/bin/env bash
# Installs, on Debian, the packages that the named groups need and that are not there yet; when
# everything is there it does nothing and says nothing. The one list of the packages the
# project uses, in groups, each for the commands that use it:
#   run            building and opening the window          ./run.sh
#   test           every test: headless, on an X server     ./test.sh
#                  and on a Wayland compositor
#   fuzz           libFuzzer and the sanitizers' run-time   tests/fuzz/run.sh
#   package        the Debian package and its checks        scripts/check_package.sh
#   bench          the comparisons of bench/run.sh
#   screen-reader  Orca and a speech server                 scripts/screen_reader.sh
#   pristine       a Debian made with debootstrap           scripts/pristine_install.sh,
#                                                           scripts/on_pristine_debian.sh
#   wayland-look   a compositor that leaves the title bar   scripts/type_on_wayland.sh
#                  to Qt
#   windows        Qt and the program built for Windows     scripts/windows.sh
# An entry "a|b" stands for the first of its packages that is installed or that the archive
# offers, so that one list serves releases whose package names differ; an entry "a|" is a
# package that set-up goes without where the archive has none.
# apt's own output goes to a log, shown only if apt fails.
set -euo pipefail

run=(
    cmake ninja-build g++                 # the build
    make                                  #   and GCC's link-time optimisation in parallel
    qt6-base-dev                          # Qt Widgets and QtTest, with their platform plugins
    fonts-dejavu-core fonts-dejavu-extra  # DejaVu Sans Condensed, the window's font
    qt6-translations-l10n                 # the toolkit's own texts in French
    "qt6-svg-plugins|libqt6svg6"          # the window's icon, an SVG: its own package from Qt 6.7
)
test=(
    libgtest-dev libbenchmark-dev         # the logic tests, and the benchmarks built beside them
    desktop-file-utils appstream          # validators of the desktop entry and the metainfo
    xvfb xauth openbox x11-utils          # window tests on an X server, with a window manager
    wmctrl                                #   that closes windows as asked
    dbus-daemon at-spi2-core              #   and the accessibility bus beside it
    python3-pyatspi xdotool               # the program over AT-SPI, keys typed into it
    sway qt6-wayland                      # the same on a Wayland compositor, Qt's plugin for it
    wtype wl-clipboard grim               #   a typist, the clipboard and screenshots there
    clang-format shellcheck               # the code's style
)
fuzz=(
    clang libclang-rt-dev                 # libFuzzer and the sanitizers' run-time
)
package=(
    dpkg-dev fakeroot file lintian        # the Debian package: its dependencies, its checks
)
bench=(
    "hyperfine|"                          # timing against other factoring tools
)
screen_reader=(
    orca speech-dispatcher xdotool xclip  # a screen reader, its speech server, a typist, the clipboard
    speech-dispatcher-espeak-ng           #   and a voice
    locales                               # Orca in French
)
pristine=(
    debootstrap git xdotool xclip         # a minimal Debian, a clone in it, a typist, the clipboard
)
wayland_look=(
    weston                                # draws no title bars: Qt draws its own
)
windows=(
    g++-mingw-w64-x86-64-posix            # the cross compiler, with POSIX threads as Qt needs
    dpkg-dev                              # apt-get source, for Debian's own Qt source
    perl                                  # Qt's build
    librsvg2-bin icoutils                 # the icon of the .exe, from the SVG
    python3-fonttools                     # the window's font, named for Windows
    googletest                            # GoogleTest's source, built for Windows
    wine wine64                           # the tests and the window under Wine
    xvfb xauth openbox x11-utils          #   on an X server of their own
    dbus-daemon at-spi2-core
    nsis zip unzip                        # the installer and the portable zip, checked
)

wanted=()
for group in "$@"; do
    case $group in
    run | test | fuzz | package | bench | screen-reader | pristine | wayland-look | windows)
        declare -n entries=${group//-/_}
        wanted+=("${entries[@]}")
        unset -n entries
        ;;
    *) echo "setup.sh: unknown group: $group" >&2 && exit 2 ;;
    esac
done

installed() {
    dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q '^install ok installed$'
}

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
log=$(mktemp --tmpdir facteurs-setup.XXXXXX.log)
trap 'rm -f "$log"' EXIT
apt() {
    # Another apt at work, an unattended upgrade say, is waited for rather than failed on.
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "$1" -o DPkg::Lock::Timeout=600 \
        "${@:2}" >>"$log" 2>&1; then
        cat "$log" >&2
        echo "setup.sh: '$*' failed; its output is above" >&2
        exit 1
    fi
}

offered() {
    [[ -n $(apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -v '(none)') ]]
}

# The first alternative that is installed or offered, in the order given: a newer name that
# the archive offers wins over an older one that is installed but no longer does the job.
# Returns 1 when apt knows none of them.
choose() {
    for package in "$@"; do
        installed "$package" && choice= && return
        offered "$package" && choice=$package && return
    done
    return 1
}

updated=false
missing=()
for entry in "${wanted[@]}"; do
    IFS='|' read -ra choices <<<"$entry"
    if ! choose "${choices[@]}"; then
        # apt's lists are missing or old: read them afresh once, then ask again.
        $updated || { apt apt-get update && updated=true; }
        if ! choose "${choices[@]}"; then
            [[ $entry == *'|' ]] && continue
            choice=${choices[0]} # apt then says that it has none
        fi
    fi
    [[ -z $choice || " ${missing[*]} " == *" $choice "* ]] || missing+=("$choice")
done
((${#missing[@]} == 0)) && exit 0

count_installed() { dpkg-query -W -f='${db:Status-Status}\n' | grep -c '^installed$'; }
before=$(count_installed)
echo "Installing the Debian packages that '${*}' needs: ${missing[*]}"
$updated || apt apt-get update
apt apt-get install -y --no-install-recommends "${missing[@]}"
echo "Installed $(($(count_installed) - before)) packages, with what they depend on."
