#!/usr/bin/env bash
# Usage: scripts/arm64.sh
# The package for arm64, the architecture of current Raspberry Pi boards, made and met from
# this machine, whatever its own architecture, under qemu-user-static: built from the source
# package in a pristine arm64 Debian 12, the Debian Raspberry Pi OS is made from, with every
# test that runs in the build under emulation, lintian, blhc and autopkgtest there
# (scripts/pristine_build.sh --arch arm64 bookworm); checked from here as this machine's
# package is (scripts/check_package.sh); then installed with apt in another pristine arm64
# Debian 12, started on an X server, 360 typed into it and its results box printed
# (scripts/pristine_install.sh). Needs root; not in CI, for its time: run it before a release.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
takes 0 0 "$@"
scripts/pristine_build.sh --arch arm64 bookworm
package=$(compgen -G "build-debian/bookworm-arm64/facteurs_*_arm64.deb")
scripts/check_package.sh "$package"
scripts/pristine_install.sh "$package"
