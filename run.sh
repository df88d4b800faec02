#!/usr/bin/env bash
# Usage: ./run.sh [[--] ARGUMENT...]
# Builds facteurs alone, without its tests, in build-run/, and opens its window. The arguments go
# to facteurs, as in ./run.sh -platform wayland; ./run.sh -- --help shows its own options.
if [ -z "${BASH_VERSION:-}" ]; then exec bash "$0" "$@"; fi # started by sh: bash, as written for
set -euo pipefail
cd "$(dirname "$0")"
case ${1:-} in
-h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0" && exit 0 ;;
--) shift ;;
esac
scripts/setup.sh run
scripts/build.sh build-run -DCMAKE_BUILD_TYPE=Release -DFACTEURS_TESTS=OFF
exec build-run/window/facteurs "$@"
