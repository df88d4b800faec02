#!/usr/bin/env bash
# Builds facteurs and opens its window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build
exec build/window/facteurs "$@"
