#!/usr/bin/env bash
# Builds the Debian package, from a fresh clone as from an existing build: sets up what it needs,
# builds build/ and writes the package there; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run test package >&2
scripts/build.sh build >&2
cmake --build build --target package >/dev/null
# shellcheck source=/dev/null # written by CMake from cmake/build_facts.sh.in
. build/build_facts.sh
echo "$FACTEURS_PACKAGE"
