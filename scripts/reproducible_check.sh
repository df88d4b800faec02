#!/usr/bin/env bash
# Usage: scripts/reproducible_check.sh SUITE
# Checks that the Debian package is reproducible, with Debian's own tool: reprotest builds the
# source package of this checkout's tree twice, the second time with its variations (build path,
# time, time zone, locale, umask, HOME, the environment, the kernel's name, ASLR, the number of
# processors and, where FUSE can be had, the order of directories), and compares the
# .deb files; where they differ, diffoscope says how. The build as an ordinary user is
# scripts/buildd.sh's. It runs in a pristine Debian of SUITE
# (scripts/on_pristine_debian.sh), which holds the build dependencies and reprotest alone, and
# writes reprotest's output to build-debian/reproducible-SUITE.log. Needs root.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
if [[ ${1:-} == --in-pristine ]]; then
    scripts/setup.sh source reproducible
    make_scratch
    dsc=$(scripts/source_package.sh "$scratch")
    # As root in a chroot: no other user to build as (user_group wants one, through sudo), and
    # no namespace of its own for another host name (domain_host).
    variations=("--vary=-user_group,-domain_host")
    [[ -e /dev/fuse ]] || variations+=(--vary=-fileordering)
    exec reprotest --min-cpus "$(nproc)" "${variations[@]}" "$dsc" -- null
fi
takes 1 1 "$@"
suite=$1
[[ $(id -u) -eq 0 ]] || fail "needs root, for a pristine Debian"
log=build-debian/reproducible-$suite.log
mkdir -p build-debian
status=0
scripts/on_pristine_debian.sh "$suite" "$script_name" --in-pristine 2>&1 | tee "$log" || status=$?
grep -E '^(Reproduction successful|Reproduction failed|=======)' "$log" || true
exit "$status"
