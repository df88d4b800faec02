#!/usr/bin/env bash
# Usage: scripts/install_user.sh [--remove]
# Installs facteurs for the current user alone, under ~/.local (or $PREFIX): the release build,
# stripped, with a desktop entry that starts it by its full path, its icon, its metainfo and its
# manual page. It lists beside them the files it installed and the folders it made, so that
#   scripts/install_user.sh --remove
# deletes exactly those files, then those of its folders that are left empty: nothing that was
# there before, nothing a package installed.
. "$(dirname "$0")/libscript.sh"
prefix=${PREFIX:-$HOME/.local}
[[ $prefix == /* ]] || prefix=$PWD/$prefix
cd "$checkout"
remove=false
case $#:${1:-} in
0:) ;;
1:--remove) remove=true ;;
*) refuse "unknown argument '$*'; the one option is --remove" ;;
esac
records=$prefix/share/facteurs
files=$records/installed-files
folders=$records/made-folders

if $remove; then
    if [[ ! -f $files ]]; then
        echo "install_user.sh: nothing to remove, $files does not exist" >&2
        exit 1
    fi
    xargs -d '\n' rm -f -- <"$files"
    rm -f "$files"
    made=()
    [[ ! -f $folders ]] || mapfile -t made < <(sort -r "$folders") # the deepest first
    rm -f "$folders"
    for folder in "${made[@]}"; do
        if [[ -d $folder ]]; then rmdir --ignore-fail-on-non-empty -- "$folder"; fi
    done
    echo "facteurs removed from $prefix"
    exit 0
fi

set_up run
scripts/build.sh build-run -DCMAKE_BUILD_TYPE=Release -DFACTEURS_TESTS=OFF
# The folders that the install makes: those of the same install, staged aside, that are not
# there yet. With those made by an earlier install, still there.
make_scratch
stage=$scratch/stage
DESTDIR=$stage cmake --install build-run --prefix "$prefix" >/dev/null
made=()
while IFS= read -r -d '' folder; do
    [[ -d ${folder#"$stage"} ]] || made+=("${folder#"$stage"}")
done < <(find "$stage" -mindepth 1 -type d -print0)
[[ -d $records ]] || made+=("$records")

cmake --install build-run --prefix "$prefix" --strip >/dev/null
mkdir -p "$records"
{
    cat "$folders" 2>/dev/null || true
    ((${#made[@]} == 0)) || printf '%s\n' "${made[@]}"
} | sort -u >"$stage/folders"
{ cat "$files" 2>/dev/null || true; cat build-run/install_manifest.txt; } | sort -u >"$stage/files"
mv "$stage/folders" "$folders"
mv "$stage/files" "$files"

echo "facteurs installed in $prefix; $prefix/bin/facteurs starts it."
# Where desktops look for application menu entries, by freedesktop.org's base directory rules.
data_dirs=${XDG_DATA_HOME:-$HOME/.local/share}:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
if [[ ":$data_dirs:" == *":$prefix/share:"* ]]; then
    echo "It is in the application menu."
else
    echo "The application menu lists it once $prefix/share is in XDG_DATA_DIRS, which" \
        "desktops read at log-in."
fi
