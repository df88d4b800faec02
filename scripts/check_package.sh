#!/usr/bin/env bash
# Usage: scripts/check_package.sh [PACKAGE]
# Checks the Debian package: the files a desktop needs, a program built for the package's
# architecture that looks for its libraries nowhere but where the system keeps them, the
# dependencies that the linker cannot see, lintian --pedantic on the .changes beside it (source
# and binary), which must find no error, warning or pedantic tag, and blhc on the build's log
# beside it, no missing hardening flag. PACKAGE is a .deb, such as the arm64 one of
# scripts/pristine_build.sh --arch arm64 bookworm; without it, this machine's, which
# scripts/package.sh builds first.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
takes 0 1 "$@"
set_up build package package-check
package=${1:-$(scripts/package.sh)}
[[ -f $package ]] || refuse "no package $package"

contents=$(dpkg-deb --contents "$package" | awk '{ print $NF }')
# The application id names the metainfo, and the entry and the icon after it.
id=$(sed -n 's|^\./usr/share/metainfo/\(.*\)\.metainfo\.xml$|\1|p' <<<"$contents")
[[ -n $id ]] || fault "$package holds no AppStream metainfo"
for file in usr/bin/facteurs \
    usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/man/man1/facteurs.1.gz \
    usr/share/doc/facteurs/copyright \
    usr/share/doc/facteurs/changelog.Debian.gz; do
    grep -qx "\./$file" <<<"$contents" || fault "$package holds no $file"
done

make_scratch
program=$scratch/facteurs
dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/bin/facteurs >"$program"
if readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
    fault "$package: usr/bin/facteurs looks for libraries beside itself: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
fi
# The machine that readelf names for each Debian architecture that the package is built for.
arch=$(dpkg-deb --field "$package" Architecture)
declare -A machine=([amd64]="Advanced Micro Devices X86-64" [arm64]="AArch64")
found=$(readelf -h "$program" | sed -n 's/^ *Machine: *//p')
[[ $found == "${machine[$arch]:-?}" ]] ||
    fault "$package: usr/bin/facteurs is built for $found, not $arch"

# What the program loads at run time, which the linker does not see (the X11 platform plugin,
# the SVG icon engine for the window's icon, the window's font and the toolkit's French texts),
# as debian/control names it, one relation a line; and two of the libraries it links, which the
# linker's dependencies give. A name given alone matches it with any version.
depends=$(dpkg-deb --field "$package" Depends | sed 's/, /\n/g')
mapfile -t named < <(awk '/^Package: facteurs$/ { binary = 1 }
    binary && /^[A-Z]/ { field = $1 } binary && field == "Depends:" && /^ / && !/\$\{/ {
        sub(/^ +/, ""); sub(/,$/, ""); print }' debian/control)
for dependency in "${named[@]}" libqt6widgets6 libc6; do
    awk -v d="$dependency" '$0 == d || index($0, d " (") == 1 { found = 1 } END { exit !found }' \
        <<<"$depends" || fault "$package does not depend on $dependency"
done
# Native on a Wayland session, rather than through XWayland.
check_equal "$package's Recommends" "$(dpkg-deb --field "$package" Recommends)" qt6-wayland

changes=${package%.deb}.changes
build_log=${package%.deb}.build
if [[ -f $changes ]]; then
    scripts/lintian.sh "$changes" || fault "lintian found errors, warnings or pedantic tags"
else
    fault "$package has no $changes beside it, for lintian"
fi
if [[ -f $build_log ]]; then
    # --bindnow as hardening=+all asks; PIE is the compiler's default here, on the command line
    # or not (blhc's --all would insist on -fPIE there).
    blhc --bindnow "$build_log" || fault "blhc found hardening flags missing from $build_log"
fi

((faults > 0)) ||
    echo "$package: the files, the program, the dependencies, lintian and blhc are as they should be"
conclude
