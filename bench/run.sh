#!/usr/bin/env bash
# Usage: bench/run.sh
# Runs every figure of bench/README.md in one go, after ./test.sh has built them.
. "$(dirname "$0")/../scripts/libscript.sh"
cd "$checkout"
takes 0 0 "$@"
set_up bench
bin=build/bench
[[ -x $bin/decomposer_bench ]] || fail "no benchmarks in $bin: ./test.sh builds them"
make_scratch
numbers=$scratch
seq 1 1000000 >"$numbers/consecutive"
awk 'BEGIN { srand(7); for (i = 0; i < 200000; i++) printf "%d\n", int(rand() * 2147483648) }' \
    >"$numbers/random"

"$bin/decomposer_bench"
if command -v hyperfine >/dev/null; then
    for input in consecutive random; do
        hyperfine -N --warmup 3 --runs 30 \
            "bash -c 'factor < $numbers/$input > /dev/null'" \
            "bash -c '$bin/factor_stream < $numbers/$input > /dev/null'"
    done
else
    echo "bench/run.sh: no hyperfine in this system's archive, so no timing against GNU factor" >&2
fi
"$bin/change_bench"
"$bin/session_memory"
"$bin/paste_bench"
scripts/on_x_server.sh bench/giant_paste.sh build/build_facts.sh
"$bin/text_extents_bench"
# The window on an X server, beside xcalc, pinned to two cores.
taskset -c 0,1 scripts/on_x_server.sh bench/desktop.sh
