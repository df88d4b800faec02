#!/usr/bin/env bash
# Usage: scripts/reproducible_check.sh [--arch ARCH] [--nocheck] SUITE
# Builds the Debian package twice from the same source, one build after the other, each as
# scripts/pristine_build.sh does (the options are its own): in a pristine Debian of SUITE made
# afresh, in a build folder of another name. Then compares the packages byte for byte: every
# .deb of the first build must have the same SHA-256 as the second's. Where one differs,
# diffoscope says how, in build-debian/reproducible-SUITE[-ARCH]/diffoscope-PACKAGE.txt.
# Needs root.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
(($# > 0)) || refuse "a suite is needed"
suite=${*: -1}
[[ $suite != -* ]] || refuse "the suite comes last, after the options"
arch=$(dpkg --print-architecture)
options=("$@")
for i in "${!options[@]}"; do
    [[ ${options[i]} != --arch ]] || arch=${options[i + 1]:-}
done
out=build-debian/reproducible-$(pristine_tree "$suite" "$arch")
rm -rf "$out"
for build in first second; do
    echo "== the $build build"
    scripts/pristine_build.sh --out "$out/$build" "$@"
done
scripts/setup.sh reproducible
for package in "$out"/first/*.deb; do
    name=$(basename "$package")
    if cmp -s "$package" "$out/second/$name"; then
        echo "the same: $(sha256sum "$package" | cut -c1-64)  $name"
    else
        fault "$name differs; diffoscope says how in $out/diffoscope-$name.txt"
        diffoscope --text "$out/diffoscope-$name.txt" "$package" "$out/second/$name" || true
    fi
done
conclude
