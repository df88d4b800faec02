#!/usr/bin/env bash
# Builds facteurs alone, without its tests, in build-run/, and opens its window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh run
scripts/build.sh build-run -DCMAKE_BUILD_TYPE=Release -DFACTEURS_TESTS=OFF
exec build-run/window/facteurs "$@"
