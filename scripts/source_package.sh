#!/usr/bin/env bash
# Usage: scripts/source_package.sh [FOLDER]
# Makes the Debian source package of this checkout, as Debian has one, in FOLDER
# (build-package/source/ unless given), which it empties first: the upstream tarball,
# facteurs_VERSION.orig.tar.gz, made from the tree by git archive without debian/, then
# dpkg-source -b with debian/, which adds facteurs_VERSION-N.debian.tar.xz and the .dsc. The
# tree is that of the files git tracks, as they stand: committed or not (git stash create),
# but a file that git does not track is left out. Prints the .dsc's path.
. "$(dirname "$0")/libscript.sh"
cd "$checkout"
takes 0 1 "$@"
out=${1:-build-package/source}
# Set-up alone, not set_up: the source package is written where the caller writes.
scripts/setup.sh source >&2
tree=$(git stash create)
tree=${tree:-HEAD}
version=$(dpkg-parsechangelog -SVersion)
upstream=${version%-*}
rm -rf "$out"
mkdir -p "$out"
git archive --format=tar.gz --prefix="facteurs-$upstream/" -o "$out/facteurs_$upstream.orig.tar.gz" \
    "$tree" -- . ':(exclude)debian'
tar -C "$out" -xzf "$out/facteurs_$upstream.orig.tar.gz"
git archive --format=tar "$tree" debian | tar -C "$out/facteurs-$upstream" -x
(cd "$out" && dpkg-source --build "facteurs-$upstream" >/dev/null && rm -rf "facteurs-$upstream")
echo "$out/facteurs_$version.dsc"
