#!/usr/bin/env bash
# Usage: scripts/release_architectures.sh [--cores N] [SUITE [ARCH...]]
#   e.g. scripts/release_architectures.sh
#        scripts/release_architectures.sh bookworm s390x
# Builds the Debian package, and runs its build-time tests, for each of Debian's release
# architectures, amd64, arm64, armhf, i386, ppc64el, riscv64 and s390x (or those given), as
# Debian's build daemons build it (scripts/buildd.sh --build-only), on Debian SUITE (trixie
# unless given):
# natively where this machine runs the architecture's programs, under qemu-user-static where
# it does not. All at once, on N processors at most (8, or fewer where there are fewer), and
# each with its log in build-debian/release-SUITE-ARCH.log; at the end, each one's minutes and
# whether it passed. For a release, not for CI: under emulation a build takes many times as
# long.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
cores=8
if [[ ${1:-} == --cores ]]; then
    (($# >= 2)) || refuse "--cores wants a number"
    cores=$2
    shift 2
fi
takes 0 8 "$@"
suite=${1:-trixie}
# Set-up once, before the builds, which would otherwise each ask apt at once.
set_up buildd architectures
architectures=("${@:2}")
((${#architectures[@]} > 0)) || architectures=(amd64 arm64 armhf i386 ppc64el riscv64 s390x)
# The first N processors that this script may run on, which every build shares.
allowed=$(taskset -pc $$ | sed 's/.*: //' | tr , '\n' |
    awk -F- '{ for (p = $1; p <= ($2 == "" ? $1 : $2); p++) print p }' | head -n "$cores" |
    paste -sd,)
jobs=$(tr , '\n' <<<"$allowed" | wc -l)
echo "Building for ${architectures[*]} on Debian $suite, on processors $allowed"
mkdir -p build-debian
declare -A arch_of started minutes status
for arch in "${architectures[@]}"; do
    log=build-debian/release-$suite-$arch.log
    taskset -c "$allowed" scripts/buildd.sh --arch "$arch" --build-only --jobs "$jobs" "$suite" \
        >"$log" 2>&1 &
    arch_of[$!]=$arch
    started[$arch]=$SECONDS
done
# Each as it ends, whichever ends first.
for _ in "${architectures[@]}"; do
    code=0
    wait -n -p ended || code=$?
    arch=${arch_of[$ended]}
    minutes[$arch]=$(((SECONDS - started[$arch] + 30) / 60))
    status[$arch]=$code
done
for arch in "${architectures[@]}"; do
    log=build-debian/release-$suite-$arch.log
    if ((status[$arch] == 0)); then
        echo "$arch: passed, in ${minutes[$arch]} min ($(grep -m 1 -E '^[0-9]+% tests passed' "$log"))"
    else
        fault "$arch: failed after ${minutes[$arch]} min; its log is $log"
    fi
done
conclude
