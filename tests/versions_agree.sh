#!/usr/bin/env bash
# Usage: tests/versions_agree.sh ROOT VERSION
# The version is CMake's project version, VERSION; every other place that writes it must say
# the same: the top entry of debian/changelog (its upstream part), the newest release of the
# AppStream metainfo, the headers of the manual pages, English and French, and the version
# information of facteurs.exe and of its manifest, as CMake fills them in.
. "$(dirname "$0")/../scripts/libscript.sh"
takes 2 2 "$@"
cd "$1"
version=$2

# agrees WHERE FOUND [EXPECTED]: EXPECTED is the version, unless written otherwise there.
agrees() {
    local where=$1 found=$2 expected=${3:-$version} written=${3:+, there $3}
    [[ $found == "$expected" ]] ||
        fault "$where says ${found:-nothing} where CMake's project version is $version$written"
}

# "facteurs (EPOCH:UPSTREAM-REVISION) unstable; …": the upstream part.
debian=$(sed -n '1s/^facteurs (\([^)]*\)).*/\1/p' debian/changelog)
debian=${debian#*:}
agrees "debian/changelog" "${debian%-*}"

agrees "the metainfo's newest release" "$(grep -o -m 1 '<release version="[^"]*"' \
    data/io.github.facteurs.Facteurs.metainfo.xml.in | cut -d'"' -f2)"

# .TH FACTEURS 1 DATE "facteurs VERSION" SECTION
for page in data/facteurs.1 data/facteurs.fr.1; do
    agrees "$page" "$(sed -n 's/^\.TH [^"]*"facteurs \([^"]*\)".*/\1/p' "$page")"
done

# Windows writes a version as four numbers; CMake's, as up to four, the missing ones 0.
IFS=. read -r major minor patch tweak <<<"$version"
filled() {
    sed -e "s/@PROJECT_VERSION@/$version/g" -e "s/@PROJECT_VERSION_MAJOR@/$major/g" \
        -e "s/@PROJECT_VERSION_MINOR@/${minor:-}/g" -e "s/@PROJECT_VERSION_PATCH@/${patch:-}/g" \
        -e "s/@PROJECT_VERSION_TWEAK@/${tweak:-}/g" "$1"
}
four=$major.${minor:-0}.${patch:-0}.${tweak:-0}
rc=$(filled cmake/facteurs.rc.in)
for field in FILEVERSION PRODUCTVERSION; do
    agrees "facteurs.exe's $field" "$(sed -n "s/^$field //p" <<<"$rc" | tr , .)" "$four"
done
for field in FileVersion ProductVersion; do
    agrees "facteurs.exe's $field" "$(sed -n "s/.*VALUE \"$field\", \"\([^\"]*\)\".*/\1/p" <<<"$rc")"
done
# The program's own identity, the manifest's first.
agrees "the manifest" "$(filled cmake/facteurs.manifest.in |
    sed -n '/<assemblyIdentity/,/>/s/.*[[:space:]]version="\([^"]*\)".*/\1/p' | head -n 1)" "$four"

((faults > 0)) || echo "every place says version $version"
conclude
