#!/usr/bin/env bash
# Usage: style_check.sh clang-format|shellcheck ROOT
# The code's style, checked over the checkout at ROOT: with clang-format, every C++ file as the
# project's .clang-format writes it; with shellcheck, every shell script (named by its first
# line) without a warning. The files are those that git tracks or would, else all but the
# build folders.
. "$(dirname "$0")/../scripts/libscript.sh"
takes 2 2 "$@"
tool=$1
cd "$2"

files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard
    else
        find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | cut -c3-
    fi
}

case $tool in
clang-format)
    files | grep -E '\.(cpp|h)$' | xargs -d '\n' clang-format --dry-run -Werror
    ;;
shellcheck)
    files | while IFS= read -r file; do
        if [[ -f $file ]] && head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then
            echo "$file"
        fi
    done | xargs -d '\n' shellcheck -x
    ;;
*)
    refuse "unknown tool '$tool'"
    ;;
esac
