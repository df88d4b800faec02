#!/usr/bin/env bash
# Usage: bench/stream_check.sh FACTOR_STREAM LITERAL_STREAM
# factor_stream's output against its judge's, the literal trial division's, byte for byte: on
# the first hundredth of each stream that bench/run.sh measures, and on lines that hold no
# number, or one written oddly, or that are longer than the chunks the stream reads.
if [ -z "${BASH_VERSION:-}" ]; then exec bash "$0" "$@"; fi # started by sh: bash, as written for
set -euo pipefail
[[ $# -eq 2 ]] || { echo "Usage: $0 FACTOR_STREAM LITERAL_STREAM" >&2 && exit 2; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$(dirname "$0")/inputs.sh" "$folder" --brief
{
    printf '%s\n' 007 -0 00 -5 +5 ' 5' '5 ' 12abc 2147483647 2147483648 -2147483648 \
        99999999999999999999 '' abc $'12\r' 0x10 1e5 360
    head -c 100000 /dev/zero | tr '\0' 0 && echo 97
    echo 15 && head -c 200000 /dev/zero | tr '\0' x && echo
    printf 2147483646 # and no line break at the end
} >"$folder/odd"

failed=0
for input in "$folder"/*; do
    "$2" <"$input" >"$input.expected"
    if ! "$1" <"$input" >"$input.out"; then
        echo "factor_stream failed on $(basename "$input")" >&2
        failed=1
    elif ! cmp "$input.out" "$input.expected"; then
        echo "factor_stream differs from the literal loop on $(basename "$input")" >&2
        failed=1
    fi
done
exit "$failed"
