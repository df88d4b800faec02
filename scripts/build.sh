#!/usr/bin/env bash
# Configures and builds into the folder given (build by default), with any CMake options after it.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir"
ln -sf "$build_dir/compile_commands.json" compile_commands.json
