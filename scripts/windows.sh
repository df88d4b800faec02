#!/usr/bin/env bash
# Builds facteurs for 64-bit Windows from Debian's packages alone, runs its tests under Wine on
# an X server of their own, and leaves the portable program, build-windows/facteurs-*-win64.zip,
# with an installer beside it. Qt for Windows is built once from Debian's own qt6-base source,
# the same version as the Linux build, into a cache outside the checkout, and reused:
#   ${XDG_CACHE_HOME:-~/.cache}/facteurs/qt-<version>-mingw-<key>
# where the key covers the Qt version, Qt's configure options, the compiler and the toolchain
# file. Qt's CMake files record absolute paths: a cache that is restored must be at that path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run windows

# Qt as one static library: the program is then one facteurs.exe, with nothing beside it to
# keep together. Modules the program does not use are left out; Debian's source has no
# src/3rdparty/wintab, hence no tablet events.
qt_options=(
    -release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr
    -nomake tests -nomake examples -no-opengl -no-dbus -no-feature-tabletevent
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-printsupport
    -no-feature-xml
)
toolchain=cmake/mingw-w64-x86_64.cmake
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev)
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
key=$({
    printf '%s\n' "$qt_version" "${qt_options[@]}" "$compiler" "$gtest_version"
    cat "$toolchain"
} | sha256sum | cut -c1-12)
qt=${XDG_CACHE_HOME:-$HOME/.cache}/facteurs/qt-${qt_version//[^0-9A-Za-z.]/_}-mingw-$key
gtest=$qt/googletest

scratch=$(mktemp -d --tmpdir facteurs-windows.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

# Debian's source of the installed qt6-base-dev, from the mirror that it came from, through a
# sources list of our own: the system's apt configuration is left as it is.
fetch_qt_source() {
    local origin
    origin=$(apt-cache policy qt6-base-dev |
        awk -v v="$qt_version" '$1 == v || ($1 == "***" && $2 == v) { found = 1; next }
                                found && $2 ~ /^https?:/ { print $2, $3; exit }')
    [[ -n $origin ]] || { echo "windows.sh: no mirror offers qt6-base $qt_version" >&2; exit 1; }
    local uri=${origin% *} dist=${origin#* }
    local apt=$scratch/apt
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    echo "deb-src [signed-by=$keyring] $uri ${dist%%/*} ${dist#*/}" >"$apt/sources.list"
    cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/sources.list.d";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
APT::Sandbox::User "$(id -un)";
EOF
    APT_CONFIG=$apt/apt.conf apt-get -q update >"$scratch/apt.log" 2>&1 ||
        { cat "$scratch/apt.log" >&2; exit 1; }
    (cd "$scratch" && APT_CONFIG=$apt/apt.conf apt-get -q source "qt6-base=$qt_version" \
        >>"$scratch/apt.log" 2>&1) || { cat "$scratch/apt.log" >&2; exit 1; }
}

build_qt() {
    echo "Building Qt $qt_version for Windows into $qt (once)"
    local start=$SECONDS
    rm -rf "$qt"
    mkdir -p "$qt"
    # Qt's own toolchain file loads this one, by its path: a copy in the cache outlives the
    # checkout.
    cp "$toolchain" "$qt/mingw-w64-x86_64.cmake"
    fetch_qt_source
    local source
    source=$(find "$scratch" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    # Configured in a fresh folder: a second run in the same one ignores new feature options.
    mkdir "$scratch/qt-build"
    (
        cd "$scratch/qt-build"
        "$source/configure" -prefix "$qt" "${qt_options[@]}" -- -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$qt/mingw-w64-x86_64.cmake" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
        cmake --build . --parallel
        cmake --install .
    ) >"$scratch/qt-build.log" 2>&1 || { tail -n 60 "$scratch/qt-build.log" >&2; exit 1; }
    # GoogleTest for the logic tests, from Debian's source, with the same compiler.
    (
        cmake -S /usr/src/googletest -B "$scratch/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$qt/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$gtest"
        cmake --build "$scratch/googletest" --target install
    ) >"$scratch/googletest.log" 2>&1 || { cat "$scratch/googletest.log" >&2; exit 1; }
    touch "$qt/.complete"
    echo "Qt built in $((SECONDS - start)) s"
}
# One build of a Qt at a time: another run waits for it, then uses it.
mkdir -p "$(dirname "$qt")"
exec 9>"$qt.lock"
flock 9
[[ -e $qt/.complete ]] || build_qt
flock -u 9

# The program and its tests, for Windows. A build folder made with another Qt is made anew: CMake
# reads a toolchain file only when it first configures a folder.
build="build-windows"
grep -qsxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$build/CMakeCache.txt" || rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DGTest_DIR="$gtest/lib/cmake/GTest" -DFACTEURS_BENCH=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$build"

# The tests under Wine, in a Wine prefix of their own (without the .NET and HTML engines, which
# Wine would offer to download), on an X server of their own. Wine hands a Windows program the
# variables of the registry's user environment, not the QT_ ones of the shell, so these go there:
# QtTest's time limit for one test function, for the million-change session; and Qt's log on
# the standard streams, which it otherwise sends to a debugger when there is no console.
# Fontconfig gets an empty configuration, so that Wine finds none of this system's fonts: the
# window has only those that Windows has, and those it brings.
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
echo '<fontconfig></fontconfig>' >"$scratch/fonts.conf"
cat >"$scratch/tests.sh" <<EOF
set -euo pipefail
export FONTCONFIG_FILE=$scratch/fonts.conf
wineboot --init
wineserver --wait
# One Wine server for the whole run, its services started here once, with their output going
# nowhere: started by a test, they would hold its output open, and CTest, waiting for it, would
# count the test as lasting until Wine ended.
wineserver --persistent
wine reg add 'HKCU\\Environment' /v QTEST_FUNCTION_TIMEOUT /d 1800000 /f >/dev/null 2>&1
wine reg add 'HKCU\\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null 2>&1
status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=\$?
wineserver --kill
exit \$status
EOF
scripts/on_x_server.sh bash "$scratch/tests.sh"

# The download.
cmake --build "$build" --target package >"$scratch/package.log" 2>&1 ||
    { cat "$scratch/package.log" >&2; exit 1; }
zip=$(ls "$build"/facteurs-*-win64.zip)
# A portable program: it needs no DLL but Windows' own, none of MinGW's (lib*.dll) or Qt's.
unzip -q -o "$zip" -d "$scratch/download"
program=$(find "$scratch/download" -name facteurs.exe)
if x86_64-w64-mingw32-objdump -p "$program" | grep -E 'DLL Name: (lib|Qt6)'; then
    echo "windows.sh: facteurs.exe needs the DLLs above, which Windows does not have" >&2
    exit 1
fi
echo "The Windows download: $zip, and its installer: $(ls "$build"/facteurs-*-win64.exe)"
