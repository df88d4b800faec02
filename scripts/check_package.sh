#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it: the files a desktop needs, a
# program that looks for its libraries nowhere but where the system keeps them, the dependencies
# that the linker cannot see, and lintian, which must find no error.
set -euo pipefail
cd "$(dirname "$0")/.."
package=$(scripts/package.sh)
id=$(sed -n 's/^set(FACTEURS_APPLICATION_ID \(.*\))$/\1/p' CMakeLists.txt)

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

program=$(mktemp)
trap 'rm -f "$program"' EXIT
dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/bin/facteurs >"$program"
if readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
    fail "usr/bin/facteurs looks for libraries beside itself: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
fi

depends=$(dpkg-deb --field "$package" Depends)
for dependency in qt6-qpa-plugins libqt6svg6 fonts-dejavu-extra qt6-translations-l10n \
    libqt6widgets6 libc6; do
    grep -qE "(^|, )$dependency( |,|$)" <<<"$depends" || fail "does not depend on $dependency"
done
[[ $(dpkg-deb --field "$package" Recommends) == qt6-wayland ]] || fail "does not recommend qt6-wayland"

lintian --fail-on error "$package" || fail "lintian found errors"

((failed == 0)) && echo "$package: the files, the dependencies and lintian are as they should be"
exit "$failed"
