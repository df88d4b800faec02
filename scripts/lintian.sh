#!/usr/bin/env bash
# Usage: scripts/lintian.sh CHANGES
# lintian --pedantic --display-info on the .changes, source and binary: fails on an error, a
# warning or a pedantic tag. Overrides are in debian/, each with its reason, but for two tags
# that only Debian testing's lintian knows, and that an override would make an error
# (alien-tag) for Debian 12's: those are left out here, where this lintian knows them.
#   redundant-rules-requires-root-no-field  Debian 12's dpkg, 1.21, does not take "no" as the
#                                           default: without the field it would run the binary
#                                           targets as root
#   redundant-priority-optional-field       Debian 12's lintian wants the field
#                                           (recommended-field)
. "$(dirname "$0")/libscript.sh"
takes 1 1 "$@"
changes=$1
options=()
for tag in redundant-rules-requires-root-no-field redundant-priority-optional-field; do
    ! lintian-explain-tags "$tag" >/dev/null 2>&1 || options+=(--suppress-tags "$tag")
done
exec lintian --pedantic --display-info --fail-on error,warning,pedantic "${options[@]}" "$changes"
