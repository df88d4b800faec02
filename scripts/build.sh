#!/usr/bin/env bash
# Usage: scripts/build.sh [FOLDER [CMAKE-OPTION...]]
# Configures and builds into the folder given (build by default), with any CMake options after
# it. The main build's compile_commands.json is linked at the top for clangd.
if [ -z "${BASH_VERSION:-}" ]; then exec bash "$0" "$@"; fi # started by sh: bash, as written for
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
-h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0" && exit 0 ;;
-*) echo "build.sh: '$1' is not a folder; the folder comes first (see $0 --help)" >&2 && exit 2 ;;
esac
build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir"
if [[ $build_dir == build ]]; then
    ln -sf build/compile_commands.json compile_commands.json
fi
