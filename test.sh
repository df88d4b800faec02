#!/usr/bin/env bash
# Usage: ./test.sh [--sanitize]
# Builds facteurs with its tests and benchmarks in build/ and runs every test: the window tests
# headless, on an X server and on a Wayland compositor.
#   --sanitize  builds the tests in build-sanitize/ under AddressSanitizer and
#               UndefinedBehaviorSanitizer, and runs them there, headless only
#   -h, --help  shows this
. "$(dirname "$0")/scripts/libscript.sh"
cd "$checkout"
sanitize=false
case $#:${1:-} in
0:) ;;
1:--sanitize) sanitize=true ;;
*) refuse "unknown argument '$*'; the one option is --sanitize" ;;
esac
set_up run test
# Without one, Qt makes itself a run-time folder in /tmp and leaves it there.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    make_scratch
    export XDG_RUNTIME_DIR=$scratch
fi
if $sanitize; then
    scripts/build.sh build-sanitize -DFACTEURS_SANITIZE=ON -DFACTEURS_BENCH=OFF
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
else
    scripts/build.sh build
    ctest --test-dir build --output-on-failure -j "$(nproc)"
fi
