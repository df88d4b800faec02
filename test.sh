#!/usr/bin/env bash
# Builds facteurs with its tests and benchmarks and runs every test; the window tests run
# headless. --sanitize does the same in a separate build under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh run test
if [[ ${1:-} == --sanitize ]]; then
    scripts/build.sh build-sanitize -DFACTEURS_SANITIZE=ON -DFACTEURS_BENCH=OFF
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
else
    scripts/build.sh build
    ctest --test-dir build --output-on-failure -j "$(nproc)"
fi
