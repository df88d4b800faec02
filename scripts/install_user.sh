#!/usr/bin/env bash
# Installs facteurs for the current user alone, under ~/.local (or $PREFIX): the release build,
# stripped, with a desktop entry that starts it by its full path, its icon, its metainfo and its
# manual page. The list of the files it installed is kept beside them, so that
#   scripts/install_user.sh --remove
# deletes exactly those files, and nothing a package installed.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${PREFIX:-$HOME/.local}
record=$prefix/share/facteurs/installed-files

if [[ ${1:-} == --remove ]]; then
    if [[ ! -f $record ]]; then
        echo "install_user.sh: nothing to remove, $record does not exist" >&2
        exit 1
    fi
    xargs -d '\n' rm -f -- <"$record"
    rm -f "$record"
    rmdir --ignore-fail-on-non-empty "$prefix/share/facteurs" "$prefix/share/doc/facteurs"
    echo "facteurs removed from $prefix"
    exit 0
fi

scripts/setup.sh run
scripts/build.sh build-run -DCMAKE_BUILD_TYPE=Release -DFACTEURS_TESTS=OFF
cmake --install build-run --prefix "$prefix" --strip >/dev/null
mkdir -p "$(dirname "$record")"
cp build-run/install_manifest.txt "$record"
echo "facteurs installed in $prefix; it is in the application menu, and $prefix/bin/facteurs starts it"
