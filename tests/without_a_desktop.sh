#!/usr/bin/env bash
# Started where there is no display, on either platform, the program says in French that it
# needs a graphical desktop and ends with status 1: no abort, no core dump.
set -uo pipefail
program=$1
failed=0
for platform in xcb wayland; do
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=$platform "$program" 2>&1)
    status=$?
    if ((status != 1)) || ! grep -q "a besoin d'un bureau graphique" <<<"$output"; then
        echo "on $platform: status $status, and said:" >&2
        echo "$output" >&2
        failed=1
    fi
done
exit "$failed"
