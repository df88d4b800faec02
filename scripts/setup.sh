#!/usr/bin/env bash
# Installs, on Debian, whatever building, testing and fuzzing facteurs needs and is not there
# yet; when everything is there it does nothing. The one list of the packages the project uses.
# --screen-reader adds what scripts/screen_reader.sh needs: Orca, a speech server, xdotool;
# --pristine what scripts/pristine_install.sh needs: debootstrap, xdotool, xclip.
set -euo pipefail

packages=(
    cmake ninja-build g++                 # the build
    qt6-base-dev                          # Qt Widgets and QtTest, with their platform plugins
    fonts-dejavu-core fonts-dejavu-extra  # DejaVu Sans Condensed, the window's font
    qt6-translations-l10n                 # the toolkit's own texts in French
    libqt6svg6                            # the window's icon, an SVG
    desktop-file-utils appstream          # validators of the desktop entry and the metainfo
    dpkg-dev fakeroot file lintian        # the Debian package: its dependencies, its checks
    xvfb xauth openbox x11-utils          # window tests on an X server, with a window manager
    dbus-daemon at-spi2-core              #   and the accessibility bus beside it
    libgtest-dev libbenchmark-dev         # the logic tests and the benchmarks
    hyperfine                             # bench/run.sh, against other factoring tools
    clang libclang-rt-14-dev              # libFuzzer and the sanitizers' run-time
)

for option in "$@"; do
    case $option in
    --screen-reader) packages+=(orca speech-dispatcher xdotool) ;;
    --pristine) packages+=(debootstrap xdotool xclip) ;;
    *) echo "unknown option: $option" >&2 && exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
        missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
