#!/usr/bin/env bash
# Usage: bench/run.sh [--brief]
# Runs every benchmark of bench/README.md, after ./test.sh has built them, pinned to two
# processors, each beside its peer in the same run, and prints their figures and ratios:
#   - the factorisation against the literal trial division it replaces (decomposer_bench);
#   - the window's benchmarks, offscreen, then a 50 MB paste and the window's figures on an X
#     server, beside xcalc and Qt's own floor.
#   --brief     runs each once, briefly: that each still runs, as CI checks. Its figures mean
#               nothing, and no time is asserted
#   -h, --help  shows this
. "$(dirname "$0")/../scripts/libscript.sh"
cd "$checkout"
# Each benchmark program pinned; when brief, the window's given --brief, Google Benchmark's own
# a shortest time for each benchmark, the giant paste one run.
brief_option=() google_brief=() paste_runs=()
if [[ ${1:-} == --brief ]]; then
    brief_option=(--brief) google_brief=(--benchmark_min_time=0.001) paste_runs=(1)
    shift
fi
takes 0 0 "$@"
set_up bench
bin=build/bench
[[ -x $bin/decomposer_bench ]] || fail "no benchmarks in $bin: ./test.sh builds them"
cores=$(first_two_processors)
pinned=(taskset -c "$cores")
echo "== pinned to processors $cores"

"${pinned[@]}" "$bin/decomposer_bench" "${google_brief[@]}"
for window_benchmark in change_bench session_memory paste_bench text_extents_bench; do
    "${pinned[@]}" "$bin/$window_benchmark" "${brief_option[@]}"
done
scripts/on_x_server.sh bench/giant_paste.sh build/build_facts.sh "${paste_runs[@]}"
# The window on an X server, beside xcalc.
"${pinned[@]}" scripts/on_x_server.sh bench/desktop.sh "${brief_option[@]}" build/build_facts.sh
