#!/usr/bin/env bash
# Usage: scripts/check_package.sh [PACKAGE]
# Checks the Debian package: the files a desktop needs, a program built for the package's
# architecture that looks for its libraries nowhere but where the system keeps them, the
# dependencies that the linker cannot see, lintian --pedantic on the .changes beside it (source
# and binary), which must find no error, warning or pedantic tag, and blhc on the build's log
# beside it, no missing hardening flag. PACKAGE is a .deb, such as the arm64 one of
# scripts/pristine_build.sh --arch arm64 bookworm; without it, this machine's, which
# scripts/package.sh builds first.
if [ -z "${BASH_VERSION:-}" ]; then exec bash "$0" "$@"; fi # started by sh: bash, as written for
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
-h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0" && exit 0 ;;
-*) echo "check_package.sh: unknown option '$1'; it takes a package (see $0 --help)" >&2 && exit 2 ;;
esac
(($# <= 1)) || { echo "check_package.sh: takes one package at most (see $0 --help)" >&2 && exit 2; }
scripts/setup.sh package package-check
package=${1:-$(scripts/package.sh)}
[[ -f $package ]] || { echo "check_package.sh: no package $package" >&2 && exit 2; }
id=io.github.facteurs.Facteurs

failed=0
fail() {
    echo "$package: $*" >&2
    failed=1
}

contents=$(dpkg-deb --contents "$package" | awk '{ print $NF }')
for file in usr/bin/facteurs \
    usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/man/man1/facteurs.1.gz \
    usr/share/doc/facteurs/copyright \
    usr/share/doc/facteurs/changelog.Debian.gz; do
    grep -qx "\./$file" <<<"$contents" || fail "holds no $file"
done

program=$(mktemp)
trap 'rm -f "$program"' EXIT
dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/bin/facteurs >"$program"
if readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
    fail "usr/bin/facteurs looks for libraries beside itself: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
fi
# The machine that readelf names for each Debian architecture that the package is built for.
arch=$(dpkg-deb --field "$package" Architecture)
declare -A machine=([amd64]="Advanced Micro Devices X86-64" [arm64]="AArch64")
found=$(readelf -h "$program" | sed -n 's/^ *Machine: *//p')
[[ $found == "${machine[$arch]:-?}" ]] || fail "usr/bin/facteurs is built for $found, not $arch"

# One relation a line; a name given alone matches it with any version. What the program loads
# at run time, which the linker does not see: the X11 platform plugin, the SVG icon engine for
# the window's icon (in libqt6svg6 before Qt 6.7, in qt6-svg-plugins since), the window's
# font and the toolkit's French texts; and the libraries it links.
depends=$(dpkg-deb --field "$package" Depends | sed 's/, /\n/g')
for dependency in qt6-qpa-plugins "qt6-svg-plugins | libqt6svg6 (<< 6.7.2-5~)" \
    fonts-dejavu-extra qt6-translations-l10n libqt6widgets6 libc6; do
    awk -v d="$dependency" '$0 == d || index($0, d " (") == 1 { found = 1 } END { exit !found }' \
        <<<"$depends" || fail "does not depend on $dependency"
done
# Native on a Wayland session, rather than through XWayland.
[[ $(dpkg-deb --field "$package" Recommends) == qt6-wayland ]] || fail "does not recommend qt6-wayland"

changes=${package%.deb}.changes
build_log=${package%.deb}.build
if [[ -f $changes ]]; then
    scripts/lintian.sh "$changes" || fail "lintian found errors, warnings or pedantic tags"
else
    fail "has no $changes beside it, for lintian"
fi
if [[ -f $build_log ]]; then
    # --bindnow as hardening=+all asks; PIE is the compiler's default here, on the command line
    # or not (blhc's --all would insist on -fPIE there).
    blhc --bindnow "$build_log" || fail "blhc found hardening flags missing from $build_log"
fi

((failed == 0)) && echo "$package: the files, the program, the dependencies, lintian and blhc are as they should be"
exit "$failed"
