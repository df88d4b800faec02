#!/usr/bin/env bash
# Usage: scripts/screenshot.sh [FILE]
# Makes the README's screenshot, data/screenshot.png or the FILE given: the window on an X server
# (see on_x_server.sh), with 360 typed over its 15 as a person types it, grabbed with its title
# bar once its log shows the result (scripts/screenshot.py).
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
takes 0 1 "$@"
file=$(realpath -m "${1:-data/screenshot.png}")
[[ -d ${file%/*} ]] || refuse "'${file%/*}' is not a folder"
set_up run test screenshot
scripts/build.sh build >/dev/null
scripts/on_x_server.sh scripts/screenshot.py build/build_facts.sh "$file"
