#!/usr/bin/env bash
# Usage: scripts/check_package.sh
# Builds the Debian package (scripts/package.sh) and checks it: the files a desktop needs, a
# program that looks for its libraries nowhere but where the system keeps them, the dependencies
# that the linker cannot see, and lintian, which must find no error and no warning.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
takes 0 0 "$@"
set_up build package package-check
package=$(scripts/package.sh)
# shellcheck source=/dev/null # written by CMake from cmake/build_facts.sh.in
. build-run/build_facts.sh
id=$FACTEURS_APPLICATION_ID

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
    usr/share/doc/facteurs/changelog.gz; do
    grep -qx "\./$file" <<<"$contents" || fail "holds no $file"
done

make_scratch
program=$scratch/facteurs
dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/bin/facteurs >"$program"
if readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
    fail "usr/bin/facteurs looks for libraries beside itself: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
fi

# One relation a line; a name given alone matches it with any version.
depends=$(dpkg-deb --field "$package" Depends | sed 's/, /\n/g')
for dependency in qt6-qpa-plugins "qt6-svg-plugins | libqt6svg6 (<< 6.7.2-5~)" \
    fonts-dejavu-extra qt6-translations-l10n libqt6widgets6 libc6; do
    awk -v d="$dependency" '$0 == d || index($0, d " (") == 1 { found = 1 } END { exit !found }' \
        <<<"$depends" || fail "does not depend on $dependency"
done
[[ $(dpkg-deb --field "$package" Recommends) == qt6-wayland ]] || fail "does not recommend qt6-wayland"

lintian --fail-on error,warning "$package" || fail "lintian found errors or warnings"

((failed == 0)) && echo "$package: the files, the dependencies and lintian are as they should be"
exit "$failed"
