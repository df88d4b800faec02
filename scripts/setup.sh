#!/usr/bin/env bash
# Installs, on Debian, the packages that the named groups need and that are not there yet; when
# everything is there it does nothing and says nothing. The one list of the packages the
# project uses, in groups, each for the commands that use it:
#   run            building and opening the window          ./run.sh
#   test           every test, headless and on an X server  ./test.sh
#   fuzz           libFuzzer and the sanitizers' run-time   tests/fuzz/run.sh
#   package        the Debian package and its checks        scripts/check_package.sh
#   bench          the comparisons of bench/run.sh
#   screen-reader  Orca and a speech server                 scripts/screen_reader.sh
#   pristine       a Debian made with debootstrap           scripts/pristine_install.sh
#   windows        Qt and the program built for Windows     scripts/windows.sh
# An entry "a|b" takes the first of its packages that is installed, or else the first that the
# archive offers: package names that differ between Debian releases are listed once so.
# apt's own output goes to a log, shown only if apt fails.
set -euo pipefail

run=(
    cmake ninja-build g++                 # the build
    qt6-base-dev                          # Qt Widgets and QtTest, with their platform plugins
    fonts-dejavu-core fonts-dejavu-extra  # DejaVu Sans Condensed, the window's font
    qt6-translations-l10n                 # the toolkit's own texts in French
    libqt6svg6                            # the window's icon, an SVG
)
test=(
    libgtest-dev libbenchmark-dev         # the logic tests, and the benchmarks built beside them
    desktop-file-utils appstream          # validators of the desktop entry and the metainfo
    xvfb xauth openbox x11-utils          # window tests on an X server, with a window manager
    dbus-daemon at-spi2-core              #   and the accessibility bus beside it
)
fuzz=(
    clang libclang-rt-dev                 # libFuzzer and the sanitizers' run-time
)
package=(
    dpkg-dev fakeroot file lintian        # the Debian package: its dependencies, its checks
)
bench=(
    hyperfine                             # timing against other factoring tools
)
screen_reader=(
    orca speech-dispatcher xdotool        # a screen reader, its voice, a typist
)
pristine=(
    debootstrap xdotool xclip             # a minimal Debian, a typist, the clipboard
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
    run | test | fuzz | package | bench | screen-reader | pristine | windows)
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
    if ! DEBIAN_FRONTEND=noninteractive "${as_root[@]}" "$1" -o DPkg::Lock::Timeout=600 "${@:2}" \
        >>"$log" 2>&1; then
        cat "$log" >&2
        echo "setup.sh: '$*' failed; its output is above" >&2
        exit 1
    fi
}

updated=false
missing=()
for entry in "${wanted[@]}"; do
    IFS='|' read -ra choices <<<"$entry"
    choice=
    for package in "${choices[@]}"; do
        installed "$package" && choice=installed && break
    done
    [[ -n $choice ]] && continue
    if ((${#choices[@]} > 1)) && ! $updated; then
        apt apt-get update
        updated=true
    fi
    choice=${choices[0]}
    for package in "${choices[@]}"; do
        if [[ -n $(apt-cache policy "$package" 2>/dev/null | sed -n 's/^ *Candidate: //p' |
            grep -v '(none)') ]]; then
            choice=$package
            break
        fi
    done
    [[ " ${missing[*]} " == *" $choice "* ]] || missing+=("$choice")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing the Debian packages that '${*}' needs: ${missing[*]}"
$updated || apt apt-get update
apt apt-get install -y --no-install-recommends "${missing[@]}"
echo "Installed ${#missing[@]} packages."
