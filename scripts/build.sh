#!/usr/bin/env bash
# Usage: scripts/build.sh [FOLDER [CMAKE-OPTION...]]
# Configures and builds into the folder given (build by default), with any CMake options after
# it. The main build's compile_commands.json is linked at the top for clangd.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
[[ ${1:-} != -* ]] || refuse "'$1' is not a folder; the folder comes first"
build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
# Asked first whether there is work to do: its "no work to do." is no news.
if [[ $(cmake --build "$build_dir" -- -n) != "ninja: no work to do." ]]; then
    cmake --build "$build_dir"
fi
if [[ $build_dir == build ]]; then
    ln -sf build/compile_commands.json compile_commands.json
fi
