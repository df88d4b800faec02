#!/usr/bin/env bash
# Installs, on Debian, whatever building, testing and fuzzing facteurs needs and is not there
# yet; when everything is there it does nothing. The one list of the packages the project uses.
set -euo pipefail

packages=(
    cmake ninja-build g++                 # the build
    qt6-base-dev                          # Qt Widgets and QtTest, with their platform plugins
    fonts-dejavu-core fonts-dejavu-extra  # DejaVu Sans Condensed, the window's font
    libgtest-dev libbenchmark-dev         # the logic tests and the benchmarks
    hyperfine                             # bench/run.sh, against other factoring tools
    clang libclang-rt-14-dev              # libFuzzer and the sanitizers' run-time
)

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
