#!/usr/bin/env bash
# Usage: tests/fuzz/run.sh [SECONDS]
# Builds the fuzz targets with clang, libFuzzer and the sanitizers, and runs each for the given
# number of seconds (30 by default), starting from its corpus in tests/fuzz/corpus. New inputs
# go to a scratch folder, not to the corpus; a failing input is kept in build-fuzz/findings.
# Their stack traces name functions and lines: set-up brings llvm-symbolizer, which the
# sanitizers find on the PATH, here as in a long run of a target by hand.
. "$(dirname "$0")/../../scripts/libscript.sh"
cd "$checkout"
takes 0 1 "$@"
[[ ${1:-30} =~ ^[1-9][0-9]*$ ]] || refuse "'$1' is not a number of seconds"
seconds=${1:-30}
set_up run fuzz
CXX=clang++ scripts/build.sh build-fuzz -DFACTEURS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
findings=build-fuzz/findings
mkdir -p "$findings"
make_scratch
for target in text_to_number change; do
    mkdir "$scratch/$target"
    log="$findings/$target.log"
    echo "== ${target}_fuzz for ${seconds}s"
    status=0
    "build-fuzz/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/${target}-" "$scratch/$target" "tests/fuzz/corpus/$target" \
        >"$log" 2>&1 || status=$?
    grep -E '^stat::number_of_executed_units' "$log" || true
    if grep -q 'external symbolizer' "$log"; then
        grep 'external symbolizer' "$log" >&2
        echo "${target}_fuzz could not use llvm-symbolizer: its stack traces would show bare" \
            "addresses. Is the package llvm installed (scripts/setup.sh fuzz)?" >&2
        exit 1
    fi
    if ((status != 0)); then
        tail -n 40 "$log" >&2
        echo "${target}_fuzz failed; the input that did it is in $findings" >&2
        exit "$status"
    fi
done
