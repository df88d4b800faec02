#!/usr/bin/env bash
# Usage: ./run.sh [[--] ARGUMENT...]
# Builds facteurs alone, without its tests, in build-run/, and opens its window. The arguments go
# to facteurs, as in ./run.sh -platform wayland; ./run.sh -- --help shows its own options.
. "$(dirname "$0")/scripts/libscript.sh"
cd "$checkout"
[[ ${1:-} != -- ]] || shift
set_up run
scripts/build.sh build-run -DCMAKE_BUILD_TYPE=Release -DFACTEURS_TESTS=OFF
exec build-run/window/facteurs "$@"
