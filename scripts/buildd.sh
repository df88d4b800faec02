#!/usr/bin/env bash
# Usage: scripts/buildd.sh [--arch ARCH] [--build-only] [--jobs N] SUITE
#   e.g. scripts/buildd.sh trixie
#        scripts/buildd.sh --arch riscv64 --build-only trixie
# Builds the Debian package as Debian's build daemons build it: sbuild in unshare mode, as an
# ordinary user, from the source package of this checkout's tree (scripts/source_package.sh),
# in a pristine Debian of SUITE that mmdebstrap makes (its buildd variant: build-essential
# alone), to which sbuild adds the Build-Depends, without network; the build-time tests run in
# the build (debian/rules). Then, through sbuild's own runners, lintian --pedantic in that
# system, which must find no error, warning or pedantic tag, and autopkgtest's tests
# (debian/tests/) on the packages, in a pristine system of their own (autopkgtest-virt-unshare);
# then blhc on the build's log, no missing hardening flag, and scripts/check_package.sh on the
# package. Everything, the packages, the .changes, the build's log with lintian's and
# autopkgtest's, goes to build-debian/SUITE-ARCH/.
#   --arch ARCH   for that architecture, built natively in a Debian of it that runs under
#                 qemu-user-static (set-up's architectures group): arm64, armhf, i386, ppc64el,
#                 riscv64, s390x
#   --build-only  the build and its tests alone, as for every release architecture
#                 (scripts/release_architectures.sh): no lintian, no autopkgtest
#   --jobs N      the build's parallel jobs, by default as many as this script may use
# As root, sbuild runs as the user sbuild, the sbuild package's own, which gets subordinate ids
# for its namespaces if it has none; as another user, that user needs them (/etc/subuid and
# /etc/subgid, which useradd fills in on Debian). The system that mmdebstrap makes is kept in
# that user's ~/.cache/sbuild/SUITE-ARCH.tar.zst, and made afresh once it is a week old.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
arch=$(dpkg --print-architecture)
build_only=false
jobs=$(nproc)
while [[ ${1:-} == -* ]]; do
    case $1 in
    --arch | --jobs) (($# >= 2)) || refuse "$1 wants a value" ;;&
    --arch) arch=$2 && shift ;;
    --jobs) jobs=$2 && shift ;;
    --build-only) build_only=true ;;
    *) refuse "unknown option '$1'" ;;
    esac
    shift
done
takes 1 1 "$@"
suite=$1
set_up buildd
[[ $arch == "$(dpkg --print-architecture)" ]] || set_up architectures
out=$checkout/build-debian/$suite-$arch

# The ordinary user who builds, and how this script runs a command as that user.
as_builder=()
builder=$(id -nu)
if [[ $(id -u) -eq 0 ]]; then
    builder=sbuild
    # A range of ids above any that useradd gives; once, however many builds start at once.
    (
        flock 9
        if ! grep -q "^$builder:" /etc/subuid || ! grep -q "^$builder:" /etc/subgid; then
            usermod --add-subuids 1000000-1065535 --add-subgids 1000000-1065535 "$builder"
        fi
    ) 9>/run/lock/facteurs-subordinate-ids
    as_builder=(runuser -u "$builder" -- env HOME="$(getent passwd "$builder" | cut -d: -f6)")
fi
grep -q "^$builder:" /etc/subuid ||
    fail "$builder has no subordinate user ids in /etc/subuid, which sbuild's unshare mode needs"

# Another architecture's programs run under qemu once binfmt_misc knows its format; that takes
# root, once per boot. qemu's name for each architecture that this machine does not run:
declare -A qemu=([arm64]=aarch64 [armhf]=arm [ppc64el]=ppc64le [riscv64]=riscv64 [s390x]=s390x)
if [[ $arch != "$(dpkg --print-architecture)" && $arch != i386 ]]; then
    [[ -n ${qemu[$arch]:-} ]] || refuse "no qemu named for the architecture '$arch'"
    binfmt=/proc/sys/fs/binfmt_misc
    if [[ ! -e $binfmt/qemu-${qemu[$arch]} ]]; then
        [[ $(id -u) -eq 0 ]] || fail "binfmt_misc has no qemu-${qemu[$arch]}: run this once as root"
        [[ -e $binfmt/register ]] || mount -t binfmt_misc binfmt_misc "$binfmt"
        update-binfmts --enable "qemu-${qemu[$arch]}"
    fi
fi

make_scratch
chmod 755 "$scratch"
dsc=$(scripts/source_package.sh "$scratch/source")
work=$scratch/build
mkdir "$work"
[[ -z ${as_builder[*]} ]] || chown "$builder": "$work"
# shellcheck disable=SC2016 # the builder's HOME, not this one's
home=$("${as_builder[@]}" sh -c 'echo "$HOME"')
tarball=$home/.cache/sbuild/$suite-$arch.tar.zst

# The pristine system, a week old at most.
if [[ -z $(find "$tarball" -mtime -7 2>/dev/null) ]]; then
    echo "== $(date -u +%T) a pristine Debian $suite for $arch, by mmdebstrap, in $tarball"
    "${as_builder[@]}" mkdir -p "${tarball%/*}"
    # Written aside, then put in place: a failed or concurrent run leaves no half of one. Its
    # name ends as a tarball's, which tells mmdebstrap the format.
    mapfile -t options < <(mmdebstrap_options "$suite")
    "${as_builder[@]}" mmdebstrap --quiet --mode=unshare --variant=buildd --arch="$arch" \
        "${options[@]}" "$suite" "${tarball%.tar.zst}.new.tar.zst" || {
        rm -f "${tarball%.tar.zst}.new.tar.zst"
        fail "mmdebstrap could not make a Debian $suite for $arch"
    }
    "${as_builder[@]}" mv "${tarball%.tar.zst}.new.tar.zst" "$tarball"
fi

# Debian 12's and 13's lintian know neither of two pedantic tags that newer ones give, and which
# the package cannot avoid: it builds on Debian 12 too, whose dpkg (1.21) runs the binary
# targets as root without Rules-Requires-Root, and whose lintian wants the Priority field. An
# override of a tag that a lintian does not know, or a --suppress-tags of it, is an error there.
lintian=(--pedantic --display-info --fail-on "error,warning,pedantic")
case $suite in
bookworm | trixie) ;;
*) lintian+=(--suppress-tags "redundant-rules-requires-root-no-field,redundant-priority-optional-field") ;;
esac
# autopkgtest reads apt's lists first (--apt-upgrade): mmdebstrap's systems come without them.
autopkgtest=(--apt-upgrade -- unshare --arch "$arch" --tarball "$tarball")
checks=(--no-run-lintian --no-run-autopkgtest)
if ! $build_only; then
    checks=(--run-lintian "--lintian-opts=${lintian[*]}" --run-autopkgtest
        --autopkgtest-root-args= "--autopkgtest-opts=${autopkgtest[*]}")
fi
# sbuild's configuration: lintian's and autopkgtest's failures fail the build.
config=$scratch/sbuildrc
# shellcheck disable=SC2016 # Perl's variables
printf '%s\n' '$lintian_require_success = 1;' '$autopkgtest_require_success = 1;' '1;' >"$config"
chmod 644 "$config"

# The distribution that sbuild writes in the .changes is the changelog's, as on a build daemon;
# the system it builds in is the suite's. Debian 12 names the SVG plugins' package otherwise
# (libqt6svg6, the second alternative): its backports' build daemons resolve alternatives, where
# those of the releases to come take the first.
resolver=()
[[ $suite != bookworm ]] || resolver=(--resolve-alternatives)
echo "== $(date -u +%T) sbuild, as $builder, of $(basename "$dsc") for $arch on Debian $suite"
distribution=$(dpkg-parsechangelog -SDistribution)
start=$SECONDS
status=0
(cd "$work" && "${as_builder[@]}" env SBUILD_CONFIG="$config" sbuild --chroot-mode=unshare \
    --chroot="$tarball" --dist="$distribution" --arch="$arch" \
    --jobs="$jobs" "${resolver[@]}" "${checks[@]}" "$dsc") >"$scratch/sbuild.out" 2>&1 || status=$?
rm -rf "$out"
mkdir -p "$out"
cp -L "$work"/*_"$arch".build "$work"/*.changes "$work"/*.deb "$work"/*.buildinfo "$out/" \
    2>/dev/null || true
log=$(compgen -G "$out/*_$arch.build") || log=$scratch/sbuild.out
grep -E '^[0-9]+% tests passed|^(Status|Lintian|Autopkgtest|Build-Time|Build-Space): ' "$log" || true
if ((status != 0)); then
    tail -n 80 "$log" >&2
    fail "sbuild failed after $((SECONDS - start)) s; its log is $log"
fi
# --bindnow as hardening=+all asks; PIE is the compiler's default here, on the command line or
# not (blhc's --all would insist on -fPIE there).
blhc --bindnow "$log" || fault "blhc found hardening flags missing from $log"
scripts/check_package.sh "$(compgen -G "$out/facteurs_*_$arch.deb")" || fault "the package is not right"
echo "In $((SECONDS - start)) s, into $out:"
(cd "$out" && sha256sum ./*.deb)
conclude
