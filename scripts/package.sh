#!/usr/bin/env bash
# Usage: scripts/package.sh
# Builds the Debian package, from a fresh clone as from an existing build, with only what the
# package needs: set-up installs the build tools and dpkg-dev, and the program is built alone,
# as a release, without its tests and benchmarks, in build-run/ (./run.sh's build). Writes the
# package there and prints its path. Checking it is scripts/check_package.sh's job.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
takes 0 0 "$@"
set_up build package >&2
scripts/build.sh build-run -DCMAKE_BUILD_TYPE=Release -DFACTEURS_TESTS=OFF >&2
cmake --build build-run --target package >/dev/null
# shellcheck source=/dev/null # written by CMake from cmake/build_facts.sh.in
. build-run/build_facts.sh
echo "$FACTEURS_PACKAGE"
