#!/usr/bin/env bash
# Usage: scripts/pristine_build.sh [--arch ARCH] [--nocheck] [--out FOLDER] SUITE
#   e.g. scripts/pristine_build.sh trixie
#        scripts/pristine_build.sh --arch arm64 bookworm
# Builds the Debian package as Debian builds it: the source package of this checkout
# (scripts/source_package.sh), built in a pristine Debian of SUITE (scripts/on_pristine_debian.sh)
# that holds build-essential and the source's Build-Depends alone (apt-get build-dep on the
# .dsc), in a folder of a name of its own, with no network; its tests run in the build. Then,
# there, it checks what the build made: lintian --pedantic on the .changes, source and binary,
# must find no error, warning or pedantic tag; blhc, no missing hardening flag in the build's
# log; and the build dependencies removed, autopkgtest's tests (debian/tests/control) must pass
# on the installed package. Writes it all, the packages, the .changes and .buildinfo, the
# build's log, lintian's and autopkgtest's, to build-debian/SUITE/ (SUITE-ARCH/ for another
# architecture) or FOLDER, and ends with the packages' sizes and checksums. Needs root.
#   --arch ARCH    for that architecture, built natively in a Debian of it that runs under
#                  qemu-user-static: arm64, say
#   --nocheck      without the tests, as DEB_BUILD_OPTIONS=nocheck and the nocheck profile ask
#   --out FOLDER   the results there rather than in build-debian/SUITE[-ARCH]/
. "$(dirname "$0")/libscript.sh"
cd "$checkout"

# In the pristine system, as root, with the results folder OUT shared with this machine, where
# OUT/source holds the source package NAME.dsc.
in_pristine() {
    local out=$1 nocheck=$2 name=$3
    local arch apt_log
    arch=$(dpkg --print-architecture)
    apt_log=$out/apt.log
    apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y --no-install-recommends "$@" >>"$apt_log" 2>&1 ||
        { tail -n 30 "$apt_log" >&2 && fail "apt-get $* failed"; }; }
    count() { dpkg-query -W -f='${db:Status-Status}\n' | grep -c '^installed$'; }
    step() { echo "== $(date -u +%T) $*"; }

    step "build-essential"
    apt_get update
    apt_get install build-essential
    # A folder apt's own user, _apt, can read: apt then fetches from it in its sandbox.
    make_scratch
    local build=$scratch
    chmod 755 "$build"
    cp "$out"/source/* "$build/"
    (cd "$build" && dpkg-source --extract "$name.dsc" facteurs >/dev/null 2>&1)
    local profiles=() options=()
    if $nocheck; then
        profiles=(-Pnocheck)
        options=(DEB_BUILD_OPTIONS=nocheck)
    fi
    step "the build dependencies: apt-get build-dep ${profiles[*]} $name.dsc"
    # What build-dep installs it marks as asked for: those are the build's, to remove later.
    apt-mark showmanual | sort >"$build/manual-before"
    apt_get build-dep "${profiles[@]}" "$build/$name.dsc"
    echo "The system holds $(count) packages."
    step "dpkg-buildpackage, without network, in $build/facteurs"
    local log=$out/${name}_$arch.build status=0
    (cd "$build/facteurs" && env "${options[@]}" unshare --net \
        dpkg-buildpackage -us -uc -j"$(nproc)" "${profiles[@]}") >"$log" 2>&1 || status=$?
    if ((status != 0)); then
        tail -n 60 "$log" >&2
        fail "the build failed; its log is $log"
    fi
    grep -E '^[0-9]+% tests passed|^The following tests' "$log" || true
    cp "$build"/*.deb "$build"/*.changes "$build"/*.buildinfo "$build"/*.dsc "$build"/*.tar.* "$out/"
    compgen -G "$build/*.ddeb" >/dev/null && cp "$build"/*.ddeb "$out/"

    step "the build dependencies removed"
    comm -13 "$build/manual-before" <(apt-mark showmanual | sort) | xargs -r apt-mark auto >/dev/null
    apt_get autoremove --purge
    echo "The system holds $(count) packages."
    scripts/setup.sh package-check
    step "lintian --pedantic --display-info"
    scripts/lintian.sh "$out/${name}_$arch.changes" 2>&1 | tee "$out/lintian.txt" ||
        fault "lintian found errors, warnings or pedantic tags"
    step "blhc"
    # --bindnow as hardening=+all asks; PIE is the compiler's default here, on the command
    # line or not (blhc's --all would insist on -fPIE there).
    blhc --bindnow "$log" | tee "$out/blhc.txt" || fault "blhc found hardening flags missing"
    step "autopkgtest, null runner"
    rm -rf "$out/autopkgtest"
    autopkgtest --output-dir "$out/autopkgtest" "$out/${name}_$arch.changes" -- null \
        >"$out/autopkgtest.log" 2>&1 || fault "autopkgtest failed; its log is $out/autopkgtest.log"
    grep -E '^[[:alnum:]-]+ +(PASS|FAIL|SKIP|FLAKY)' "$out/autopkgtest.log" || true
}

if [[ ${1:-} == --in-pristine ]]; then
    in_pristine "$2" "$3" "$4"
    conclude
fi

arch=$(dpkg --print-architecture)
nocheck=false
out=
while [[ ${1:-} == -* ]]; do
    case $1 in
    --arch | --out) (($# >= 2)) || refuse "$1 wants a value" ;;&
    --arch) arch=$2 && shift ;;
    --nocheck) nocheck=true ;;
    --out) out=$2 && shift ;;
    *) refuse "unknown option '$1'" ;;
    esac
    shift
done
takes 1 1 "$@"
suite=$1
[[ $(id -u) -eq 0 ]] || fail "needs root, for debootstrap and chroot"
out=$(realpath -m "${out:-build-debian/$(pristine_tree "$suite" "$arch")}")
rm -rf "$out"
mkdir -p "$out"
dsc=$(scripts/source_package.sh "$out/source")
start=$SECONDS
status=0
scripts/on_pristine_debian.sh --arch "$arch" --share "$out" "$suite" \
    scripts/pristine_build.sh --in-pristine "$out" "$nocheck" "$(basename "$dsc" .dsc)" ||
    status=$?
echo "In $((SECONDS - start)) s, into $out:"
for package in "$out"/*.deb "$out"/*.ddeb; do
    if [[ -e $package ]]; then
        printf '%8d bytes  %s  %s\n' "$(stat -c %s "$package")" \
            "$(sha256sum "$package" | cut -c1-64)" "$(basename "$package")"
    fi
done
exit "$status"
