#!/usr/bin/env bash
# Builds the Debian package from the main build and checks it: the files a desktop needs, the
# dependencies that the linker cannot see, and lintian, which must find no error and no warning.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run test package
scripts/build.sh build
cmake --build build --target package >/dev/null
version=$(sed -n 's/^project(facteurs VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)
package=build/facteurs_${version}_$(dpkg --print-architecture).deb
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
