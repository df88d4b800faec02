#!/usr/bin/env bash
# Runs the real window under the Orca screen reader, on an X server of its own (see
# on_x_server.sh), types into it with xdotool as a person would, and prints what Orca said at
# each step: start-up, a digit typed, a refused number, the next change that succeeds. Orca's
# debug file logs every "SPEECH OUTPUT", with or without a speech synthesiser to hear it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} != --on-x-server ]]; then
    scripts/setup.sh --screen-reader
    scripts/build.sh build >/dev/null
    exec scripts/on_x_server.sh "$0" --on-x-server
fi

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT
log=$scratch/orca.log
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GTK_MODULES=gail:atk-bridge

orca --replace --user-prefs "$scratch/prefs" --debug-file "$log" >"$scratch/orca.out" 2>&1 &
for _ in $(seq 100); do
    grep -q 'SPEECH OUTPUT' "$log" 2>/dev/null && break
    sleep 0.1
done
sleep 2

heard=0
# Prints what Orca said since the last step.
step() {
    sleep "$2"
    echo "== $1"
    sed -n "$((heard + 1)),\$p" "$log" | grep -o "SPEECH OUTPUT: .*" || echo "(nothing)"
    heard=$(wc -l <"$log")
}
step "Orca starting" 0

build/window/facteurs >"$scratch/facteurs.log" 2>&1 &
window=$(xdotool search --sync --name 'Décomposition en produits de facteurs premiers' | head -1)
xdotool windowactivate --sync "$window"
step "start-up" 3

xdotool key End 7
step "typing 7 after 15" 4

xdotool key ctrl+a
xdotool type --delay 60 2147483648
step "typing 2147483648 over it" 4

xdotool key BackSpace
step "Backspace, the next change that succeeds" 4
