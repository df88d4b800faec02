#!/usr/bin/env bash
# Usage: bench/run.sh [--brief]
# Runs every benchmark of bench/README.md, after ./test.sh has built them, pinned to two
# processors, each beside its peer in the same run, and prints their figures and ratios:
#   - the factorisation against the literal trial division it replaces (decomposer_bench);
#   - factor_stream against GNU factor, alternated by hyperfine, on the four streams of
#     bench/inputs.sh, once its output has been found the same as the literal loop's;
#   - the window's benchmarks.
#   --brief     runs each once, briefly, over the first hundredth of each stream: that each still
#               runs, as CI checks. Its figures mean nothing, and no time is asserted
#   -h, --help  shows this
. "$(dirname "$0")/../scripts/libscript.sh"
cd "$checkout"
# Each benchmark program pinned; when brief, the window's given --brief, Google Benchmark's own
# a shortest time for each benchmark, hyperfine two runs, the giant paste one.
brief_option=() google_brief=() runs=(--warmup 3 --runs 30) paste_runs=()
if [[ ${1:-} == --brief ]]; then
    brief_option=(--brief) google_brief=(--benchmark_min_time=0.001) runs=(--runs 2) paste_runs=(1)
    shift
fi
takes 0 0 "$@"
set_up bench
bin=build/bench
[[ -x $bin/decomposer_bench ]] || fail "no benchmarks in $bin: ./test.sh builds them"
make_scratch

cores=$(first_two_processors)
pinned=(taskset -c "$cores")
echo "== pinned to processors $cores"

# factor_stream against GNU factor, on each stream, medians and ratios at the end; first, its
# output against the literal loop's, without which its times would mean nothing.
streams() {
    bench/inputs.sh "$scratch" "${brief_option[@]}"
    local input kinds=(consecutive random primes semiprimes)
    for input in "${kinds[@]}"; do
        "$bin/factor_stream" <"$scratch/$input" >"$scratch/$input.out"
        "$bin/literal_stream" <"$scratch/$input" >"$scratch/$input.expected"
        cmp "$scratch/$input.out" "$scratch/$input.expected" ||
            fail "factor_stream differs from the literal loop on $input"
    done
    echo "== factor_stream's output is the literal loop's on ${kinds[*]}"
    if ! command -v hyperfine >/dev/null; then
        echo "$script_name: no hyperfine in this system's archive, so no timing against GNU factor" >&2
        return
    fi
    for input in "${kinds[@]}"; do
        "${pinned[@]}" hyperfine --style basic "${runs[@]}" --export-csv "$scratch/$input.csv" \
            "factor < $scratch/$input" "$bin/factor_stream < $scratch/$input"
    done
    echo "== factor_stream against $(factor --version | head -n 1), medians of ${runs[-1]} runs"
    printf '%-12s %12s %14s %7s\n' stream 'GNU factor' factor_stream ratio
    for input in "${kinds[@]}"; do
        # hyperfine's columns: command, mean, stddev, median, ...; a line a command.
        awk -F, -v stream="$input" 'NR == 2 { peer = $4 } NR == 3 { ours = $4 }
            END { printf "%-12s %9.1f ms %11.1f ms %7.2f\n", stream, peer * 1000, ours * 1000,
                         ours / peer }' "$scratch/$input.csv"
    done
}

"${pinned[@]}" "$bin/decomposer_bench" "${google_brief[@]}"
streams
for window_benchmark in change_bench session_memory paste_bench text_extents_bench; do
    "${pinned[@]}" "$bin/$window_benchmark" "${brief_option[@]}"
done
scripts/on_x_server.sh bench/giant_paste.sh build/build_facts.sh "${paste_runs[@]}"
# The window on an X server, beside xcalc.
"${pinned[@]}" scripts/on_x_server.sh bench/desktop.sh "${brief_option[@]}" build/build_facts.sh
