#!/usr/bin/env bash
# Runs the real window under the Orca screen reader, on an X server of its own (see
# on_x_server.sh), types into it with xdotool as a person would, and prints what Orca said at
# each step: start-up, a digit typed, a refused number, the next change that succeeds. Orca's
# debug file logs every "SPEECH OUTPUT", with or without a speech synthesiser to hear it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} != --on-x-server ]]; then
    scripts/setup.sh run test screen-reader
    scripts/build.sh build >/dev/null
    exec scripts/on_x_server.sh "$0" --on-x-server
fi

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT
log=$scratch/orca.log
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GTK_MODULES=gail:atk-bridge

orca --replace --user-prefs "$scratch/prefs" --debug-file "$log" >"$scratch/orca.out" 2>&1 &
orca=$!
sleep 5

# Each step is stamped with the time it starts, as Orca stamps each line it logs; the log is
# read once Orca has ended and written it all out.
step() {
    echo "$(date +%H:%M:%S.%6N) $1" >>"$scratch/steps"
}

step "start-up"
build/window/facteurs >"$scratch/facteurs.log" 2>&1 &
window=$(xdotool search --sync --name 'Décomposition en produits de facteurs premiers' | head -1)
xdotool windowactivate --sync "$window"
sleep 3

step "typing 7 after 15"
xdotool key End 7
sleep 3

step "typing 2147483648 over it"
xdotool key ctrl+a
xdotool type --delay 60 2147483648
sleep 3

step "Backspace, the next change that succeeds"
xdotool key BackSpace
sleep 3

kill -TERM "$orca"
wait "$orca" || true
awk 'NR == FNR { time[NR] = $1; sub(/^[^ ]* /, ""); title[NR] = $0; steps = NR; next }
     /SPEECH OUTPUT/ {
         while (current < steps && $1 >= time[current + 1])
             print "== " title[++current]
         if (current > 0) { sub(/^.*SPEECH OUTPUT: /, ""); print }
     }
     END { while (current < steps) print "== " title[++current] }' "$scratch/steps" "$log"
