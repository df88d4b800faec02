#!/usr/bin/env bash
# Usage: scripts/windows.sh
# Builds facteurs for 64-bit Windows from Debian's packages alone, runs its tests under Wine on
# an X server of their own, and leaves the portable program, build-windows/facteurs-*-win64.zip,
# with an installer beside it. Qt for Windows is Debian 13's own qt6-base source, Qt 6.8 LTS,
# built once into a cache outside the checkout, and reused:
#   ${XDG_CACHE_HOME:-~/.cache}/facteurs/qt-<version>-mingw-<key>
# where the key covers the Qt version, Qt's configure options and how it is built, the compiler,
# CMake and the toolchain file. Qt's CMake files record absolute paths: a cache that is restored
# must be at that path.
# A cross build of Qt needs Qt's own tools of the same version on the build machine, and Debian
# 12 has 6.4: there the build runs in a pristine Debian 13 (scripts/on_pristine_debian.sh, as
# root), which shares the caller's cache folder, and the download is brought back here.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
takes 0 0 "$@"

if [[ $(. /etc/os-release && echo "${VERSION_CODENAME:-}") != trixie ]]; then
    echo "windows.sh: Qt 6.8 for Windows is built on Debian 13; this is" \
        "$(. /etc/os-release && echo "$PRETTY_NAME"), so the build runs in a pristine Debian 13," \
        "on this checkout's last commit"
    cache=${XDG_CACHE_HOME:-$HOME/.cache}
    rm -f build-windows/facteurs-*-win64.*
    scripts/on_pristine_debian.sh --share "$cache/facteurs" \
        --bring-back 'build-windows/facteurs-*-win64.*' trixie \
        env XDG_CACHE_HOME="$cache" scripts/windows.sh
    exit
fi
set_up run windows

# Qt as one static library: the program is then one facteurs.exe, with nothing beside it to
# keep together. Only what the program and its tests use is built: Core, Gui, Widgets and Test,
# the Windows and offscreen platforms and Windows' styles, without the modules, widgets,
# dialogs, image formats and text formats it has no use for; the windows styles need the
# graphics view, the dock widget, the command link and the input dialog. Debian's source has no
# src/3rdparty/wintab, hence no tablet events. A unity build compiles each module's sources in
# a few large pieces, in half the time.
# Nothing of the build machine's folders is built in, and nothing is read from a folder that
# another user of the PC could write: Qt finds its prefix at run time (relocatable) rather than
# keeping this cache's path in the program, then takes it from the qt.conf in the program's
# resources (cmake/qt.conf), which points its every folder into those resources; it loads
# no plugin from disk (no QLibrary: its plugins are linked in); and its logging rules come from
# the environment, not from C:\ProgramData (cmake/qt-logging-rules.patch).
qt_options=(
    -release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr
    -feature-relocatable -no-feature-library
    -nomake tests -nomake examples -nomake benchmarks -unity-build
    -no-opengl -no-dbus -no-feature-tabletevent -no-feature-vulkan -no-feature-direct2d1_1
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -no-libjpeg -no-gif -no-ico
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-printsupport
    -no-feature-xml -no-feature-mimetype -no-feature-sharedmemory -no-feature-systemsemaphore
    -no-feature-jalalicalendar -no-feature-islamiccivilcalendar
    -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter -no-feature-movie -no-feature-sessionmanager
    -no-feature-systemtrayicon -no-feature-undocommand -no-feature-imageformat_ppm
    -no-feature-imageformat_xbm -no-feature-tuiotouch
    -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-fontcombobox
    -no-feature-fontdialog -no-feature-colordialog -no-feature-filedialog -no-feature-wizard
    -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit
    -no-feature-syntaxhighlighter -no-feature-textbrowser -no-feature-splashscreen
    -no-feature-undoview -no-feature-columnview -no-feature-tablewidget -no-feature-treewidget
    -no-feature-datawidgetmapper -no-feature-fscompleter -no-feature-errormessage
    -no-feature-progressdialog -no-feature-toolbox
)
toolchain=cmake/mingw-w64-x86_64.cmake
qt_patch=cmake/qt-logging-rules.patch
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
tools=$(dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev cmake \
    ninja-build googletest)

make_scratch
# As many jobs as the processors this script may run on, which `taskset -c 0-7
# scripts/windows.sh` bounds on a machine shared with other builds: ninja's own default is two
# more than that.
jobs=$(nproc)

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
    patch -d "$source" -p1 --quiet <"$qt_patch"
    # Configured in a fresh folder: a second run in the same one ignores new feature options. The
    # source's and the build's paths, both in the scratch folder, are mapped away from the
    # objects (the file names that messages and assertions quote).
    mkdir "$scratch/qt-build"
    local unmapped=-ffile-prefix-map=$scratch/=
    (
        cd "$scratch/qt-build"
        "$source/configure" -prefix "$qt" "${qt_options[@]}" -- -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$qt/mingw-w64-x86_64.cmake" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_C_FLAGS="$unmapped" -DCMAKE_CXX_FLAGS="$unmapped"
        cmake --build . --parallel "$jobs"
        cmake --install .
    ) >"$scratch/qt-build.log" 2>&1 || { tail -n 60 "$scratch/qt-build.log" >&2; exit 1; }
    # GoogleTest for the logic tests, from Debian's source, with the same compiler.
    (
        cmake -S /usr/src/googletest -B "$scratch/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$qt/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$gtest"
        cmake --build "$scratch/googletest" --target install --parallel "$jobs"
    ) >"$scratch/googletest.log" 2>&1 || { cat "$scratch/googletest.log" >&2; exit 1; }
    touch "$qt/.complete"
    echo "Qt built in $((SECONDS - start)) s"
}
key=$({
    printf '%s\n' "$qt_version" "${qt_options[@]}" "$tools"
    declare -f build_qt
    cat "$toolchain" "$qt_patch"
} | sha256sum | cut -c1-12)
qt=${XDG_CACHE_HOME:-$HOME/.cache}/facteurs/qt-${qt_version//[^0-9A-Za-z.]/_}-mingw-$key
gtest=$qt/googletest

# One build of a Qt at a time: another run waits for it, then uses it.
mkdir -p "$(dirname "$qt")"
exec 9>"$qt.lock"
flock 9
[[ -e $qt/.complete ]] || build_qt
exec 9>&- # closed, not only unlocked: what starts from here on must not hold the cache open

# The program and its tests, for Windows, and the download. A build folder made with another Qt
# is made anew: CMake reads a toolchain file only when it first configures a folder. Debian's Qt
# leaves the choice of a static program's plugins to the program (QT_SKIP_AUTO_PLUGIN_INCLUSION
# is on): with it off, the plugins are known to CMake, and cmake/windows.cmake names those each
# program holds.
build="build-windows"
grep -qsxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$build/CMakeCache.txt" || rm -rf "$build"
# The checkout's path, which holds the build folder, is mapped away from the objects, as Qt's is.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$checkout/=" \
    -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
    -DGTest_DIR="$gtest/lib/cmake/GTest" -DFACTEURS_BENCH=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$build" --parallel "$jobs"
# The installer is tested too, so it is made first.
cmake --build "$build" --target package >"$scratch/package.log" 2>&1 ||
    { cat "$scratch/package.log" >&2; exit 1; }

# The tests under Wine, in a Wine prefix of their own (without the .NET and HTML engines, which
# Wine would offer to download, nor Wine's menu builder, which would copy the installer's Start
# menu into this system's menus), on an X server of their own. Wine hands a Windows program the
# variables of the registry's user environment, not the QT_ ones of the shell, so these go there:
# QtTest's time limit for one test function, for the million-change session; and Qt's log on
# the standard streams, which it otherwise sends to a debugger when there is no console.
# Fontconfig gets an empty configuration, so that Wine finds none of this system's fonts: the
# window has only those that Windows has, and those it brings.
export WINEPREFIX=$scratch/wine WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
echo '<fontconfig></fontconfig>' >"$scratch/fonts.conf"
cat >"$scratch/tests.sh" <<EOF
set -euo pipefail
export FONTCONFIG_FILE=$scratch/fonts.conf
# Debian's Wine here is 64-bit only: making the prefix, it says that it cannot open syswow64's
# rundll32 (c0000135), the 32-bit one, which a 64-bit program never needs. What wineboot says is
# shown only if it fails.
wineboot --init >"$scratch/wineboot.log" 2>&1 || { cat "$scratch/wineboot.log" >&2; exit 1; }
wineserver --wait
# One Wine server for the whole run, its services started here once, with their output going
# nowhere: started by a test, they would hold its output open, and CTest, waiting for it, would
# count the test as lasting until Wine ended.
wineserver --persistent
wine reg add 'HKCU\\Environment' /v QTEST_FUNCTION_TIMEOUT /d 1800000 /f >/dev/null 2>&1
wine reg add 'HKCU\\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null 2>&1
# As Windows 10, the oldest Windows that Qt 6 supports.
wine winecfg /v win10 >/dev/null 2>&1
version=\$(wine cmd /c ver | tr -d '\r' | grep .)
[[ \$version == *' 10.0.'* ]] ||
    { echo "windows.sh: Wine reports '\$version', not Windows 10" >&2; exit 1; }
echo "Wine reports \${version# }"
status=0
# A time limit for the tests that set none, so that no test can wait for ever on Wine.
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$jobs" || status=\$?
wineserver --kill
exit \$status
EOF
scripts/on_x_server.sh bash "$scratch/tests.sh"

# The downloads, where CMake says it made them.
# shellcheck source=/dev/null # written by CMake, from cmake/build_facts.sh.in
. "$build/build_facts.sh"
zip=$FACTEURS_PACKAGE
# The program at the zip's top, which "Extract all" puts in a folder named after the zip. grep
# reads the whole list: with -q it would stop at the match, and unzip, writing the rest into a
# closed pipe, fail the pipeline.
unzip -Z1 "$zip" | grep -x facteurs.exe >/dev/null ||
    { echo "windows.sh: $zip does not hold facteurs.exe at its top" >&2 && exit 1; }
# A portable program: it needs no DLL but Windows' own, none of MinGW's (lib*.dll) or Qt's.
unzip -q -o "$zip" -d "$scratch/download"
program=$scratch/download/facteurs.exe
if x86_64-w64-mingw32-objdump -p "$program" | grep -E 'DLL Name: (lib|Qt6)'; then
    echo "windows.sh: facteurs.exe needs the DLLs above, which Windows does not have" >&2
    exit 1
fi
# Built on this Qt: the line that Qt itself reports as its build (QLibraryInfo::build()).
built_on=$(strings -a "$program" | grep -m 1 -E '^Qt [0-9.]+ \(') || true
[[ $built_on == "Qt ${qt_version%%[+~-]*} ("* ]] || {
    echo "windows.sh: facteurs.exe is not built on Qt ${qt_version%%[+~-]*}: ${built_on:-no Qt}" >&2
    exit 1
}
echo "facteurs.exe: $built_on"
echo "The Windows downloads: $zip ($(($(stat -c %s "$zip") / 1000)) kB), and its installer," \
    "$FACTEURS_INSTALLER ($(($(stat -c %s "$FACTEURS_INSTALLER") / 1000)) kB)"
