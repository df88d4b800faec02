#!/usr/bin/env bash
# Runs every figure of bench/README.md in one go, after ./test.sh has built them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench
bin=build/bench
numbers=$(mktemp -d)
trap 'rm -rf "$numbers"' EXIT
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
scripts/on_x_server.sh bench/giant_paste.sh build/window/facteurs
"$bin/text_extents_bench"
