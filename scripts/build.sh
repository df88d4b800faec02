#!/usr/bin/env bash
# Configures and builds into the folder given (build by default), with any CMake options after it.
# The main build's compile_commands.json is linked at the top for clangd.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir"
if [[ $build_dir == build ]]; then
    ln -sf build/compile_commands.json compile_commands.json
fi
