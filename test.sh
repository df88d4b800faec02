#!/usr/bin/env bash
# Usage: ./test.sh [--sanitize]
# Builds facteurs with its tests and benchmarks in build/ and runs every test: the window tests
# headless, on an X server and on a Wayland compositor.
#   --sanitize  builds the tests in build-sanitize/ under AddressSanitizer and
#               UndefinedBehaviorSanitizer, and runs them there, headless only
#   -h, --help  shows this
if [ -z "${BASH_VERSION:-}" ]; then exec bash "$0" "$@"; fi # started by sh: bash, as written for
set -euo pipefail
cd "$(dirname "$0")"
sanitize=false
case $# in
0) ;;
1) case $1 in
    --sanitize) sanitize=true ;;
    -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0" && exit 0 ;;
    *) echo "test.sh: unknown option '$1'; the one option is --sanitize (see $0 --help)" >&2 && exit 2 ;;
    esac ;;
*) echo "test.sh: takes one option at most, not '$*' (see $0 --help)" >&2 && exit 2 ;;
esac
scripts/setup.sh run test
if $sanitize; then
    scripts/build.sh build-sanitize -DFACTEURS_SANITIZE=ON -DFACTEURS_BENCH=OFF
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
else
    scripts/build.sh build
    ctest --test-dir build --output-on-failure -j "$(nproc)"
fi
