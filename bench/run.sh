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
brief=false
if [[ ${1:-} == --brief ]]; then
    brief=true
    shift
fi
takes 0 0 "$@"
set_up bench
bin=build/bench
[[ -x $bin/decomposer_bench ]] || fail "no benchmarks in $bin: ./test.sh builds them"
make_scratch

# The first two processors that this script may run on (one, where it has no other): every
# figure is measured there, so that a busy machine's other work disturbs it less.
cores=()
IFS=, read -ra ranges <<<"$(taskset -pc $$ | sed 's/.*: //')"
for range in "${ranges[@]}"; do
    mapfile -t -O "${#cores[@]}" cores < <(seq "${range%-*}" "${range#*-}")
done
pinned=(taskset -c "${cores[0]},${cores[1]:-${cores[0]}}")
echo "== pinned to processors ${cores[0]},${cores[1]:-${cores[0]}}"

# Each benchmark program, pinned, and given --brief when brief: the window's take it as theirs,
# Google Benchmark's own as a shortest time for each benchmark.
brief_option=()
if $brief; then brief_option=(--brief); fi
google_benchmark() {
    if $brief; then
        "${pinned[@]}" "$@" --benchmark_min_time=0.001
    else
        "${pinned[@]}" "$@"
    fi
}

# factor_stream against GNU factor, on each stream, medians and ratios at the end; first, its
# output against the literal loop's, without which its times would mean nothing.
streams() {
    if $brief; then bench/inputs.sh "$scratch" --brief; else bench/inputs.sh "$scratch"; fi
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
    local runs=(--warmup 3 --runs 30)
    $brief && runs=(--runs 2)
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

google_benchmark "$bin/decomposer_bench"
streams
for window_benchmark in change_bench session_memory paste_bench text_extents_bench; do
    "${pinned[@]}" "$bin/$window_benchmark" "${brief_option[@]}"
done
paste_runs=()
$brief && paste_runs=(1)
scripts/on_x_server.sh bench/giant_paste.sh build/build_facts.sh "${paste_runs[@]}"
# The window on an X server, beside xcalc.
"${pinned[@]}" scripts/on_x_server.sh bench/desktop.sh "${brief_option[@]}"
