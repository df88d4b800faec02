#!/usr/bin/env bash
# Usage: scripts/check_package.sh [PACKAGE]
# Checks in the Debian package what Debian's own tools do not: the files a desktop needs, the
# manual pages in English and in French where man looks for each, a program built for the
# package's architecture that looks for its libraries nowhere but where the system keeps them,
# and the dependencies that the linker cannot see. PACKAGE is a .deb, such as one that
# scripts/buildd.sh built, which runs lintian and blhc too; without it, this machine's, which
# scripts/package.sh builds first.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
takes 0 1 "$@"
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
    usr/share/man/fr/man1/facteurs.1.gz \
    usr/share/doc/facteurs/copyright \
    usr/share/doc/facteurs/changelog.Debian.gz; do
    grep -qx "\./$file" <<<"$contents" || fault "$package holds no $file"
done

make_scratch
# Each page in its language: its sections' headings say which.
for page in man1:NAME fr/man1:NOM; do
    dpkg-deb --fsys-tarfile "$package" | tar -xO "./usr/share/man/${page%:*}/facteurs.1.gz" 2>/dev/null |
        gzip -dc | grep -x "\.SH ${page#*:}" >/dev/null ||
        fault "$package: usr/share/man/${page%:*}/facteurs.1.gz has no section ${page#*:}"
done
program=$scratch/facteurs
dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/bin/facteurs >"$program"
if readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
    fault "$package: usr/bin/facteurs looks for libraries beside itself: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
fi
# The machine that readelf names for each Debian architecture that the package is built for.
arch=$(dpkg-deb --field "$package" Architecture)
declare -A machine=([amd64]="Advanced Micro Devices X86-64" [arm64]="AArch64" [armhf]="ARM"
    [i386]="Intel 80386" [ppc64el]="PowerPC64" [riscv64]="RISC-V" [s390x]="IBM S/390")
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

((faults > 0)) ||
    echo "$package: the files, the manual pages, the program and the dependencies are as they should be"
conclude
