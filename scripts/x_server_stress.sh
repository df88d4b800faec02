#!/usr/bin/env bash
# Usage: scripts/x_server_stress.sh [--script ON_X_SERVER] [RUNS [AT_ONCE]]
# Starts the X server for tests, scripts/on_x_server.sh (or the script given), RUNS times
# (200), AT_ONCE at a time (8), all on two cores with two busy loops beside them, as a loaded
# CI machine has it; each run asks the window manager for its check window, as a window test
# does first. Says how many runs failed, and what the first failures said. A developer's tool,
# not part of CI: the X server must come up every time, and this shows whether it does.
. "$(dirname "$0")/libscript.sh"
script=$checkout/scripts/on_x_server.sh
if [[ ${1:-} == --script ]]; then
    (($# >= 2)) || refuse "--script wants the script to run"
    script=$(realpath "$2")
    shift 2
fi
takes 0 2 "$@"
for number in "$@"; do
    [[ $number =~ ^[1-9][0-9]*$ ]] || refuse "'$number' is not a number of runs"
done
runs=${1:-200} at_once=${2:-8}
cores=0,1
make_scratch
logs=$scratch
load=()
end_load() {
    kill "${load[@]}" 2>/dev/null || true # ended meanwhile
}
at_exit end_load

for _ in 1 2; do
    taskset -c "$cores" sh -c 'while :; do :; done' &
    load+=($!)
done

one_run() {
    # A run that hangs is a failure too: its script's own waits end within 30 s each.
    taskset -c "$cores" timeout 120 "$script" \
        sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' >"$logs/$1" 2>&1 ||
        echo "status $?" >>"$logs/$1.failed"
}

start=$SECONDS
started=()
for run in $(seq "$runs"); do
    if ((${#started[@]} >= at_once)); then
        wait -n "${started[@]}" || true # one_run says how it ended
        for slot in "${!started[@]}"; do
            kill -0 "${started[$slot]}" 2>/dev/null || unset "started[$slot]"
        done
    fi
    one_run "$run" &
    started+=($!)
done
wait "${started[@]}"

failed=$(find "$logs" -name '*.failed' | wc -l)
echo "x_server_stress.sh: $failed of $runs runs of $script failed, $at_once at a time on" \
    "cores $cores beside two busy loops, in $((SECONDS - start)) s"
for failure in $(find "$logs" -name '*.failed' | sort -V | head -n 3); do
    echo "== run ${failure##*/}:"
    cat "${failure%.failed}" "$failure"
done
((failed == 0))
