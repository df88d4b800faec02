#!/usr/bin/env bash
# Usage: scripts/package.sh
# Builds the Debian package for this machine from a fresh clone, as Debian builds one but for
# the tests: the source package (scripts/source_package.sh), then dpkg-buildpackage on it,
# with DEB_BUILD_OPTIONS=nocheck and the nocheck profile, in build-package/. Set-up installs
# first what that build needs, and dpkg-buildpackage stops at once, with dpkg's list, on a
# build dependency still missing. Writes build-package/facteurs_VERSION_ARCH.deb beside the
# source package, the .changes and the build's log (.build), and prints the .deb's path; the
# log is shown only if the build fails. Its check: scripts/check_package.sh; built as Debian
# builds it, with its tests, lintian and autopkgtest: scripts/buildd.sh.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
takes 0 0 "$@"
set_up build source >&2
out=build-package
dsc=$(scripts/source_package.sh "$out") # which empties the folder first
name=$(basename "$dsc" .dsc)
arch=$(dpkg --print-architecture)
(cd "$out" && dpkg-source --extract "$name.dsc" facteurs >/dev/null 2>&1)
log=$out/${name}_$arch.build
status=0
(cd "$out/facteurs" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -j"$(nproc)" -Pnocheck) \
    >"$log" 2>&1 || status=$?
if ((status != 0)); then
    tail -n 40 "$log" >&2
    fail "dpkg-buildpackage failed, as above; its whole log is $log"
fi
rm -rf "$out/facteurs"
echo "$out/${name}_$arch.deb"
