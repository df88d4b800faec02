#!/usr/bin/env bash
# Usage: bench/stream_check.sh FACTOR_STREAM LITERAL_STREAM
# factor_stream's output against its judge's, the literal trial division's, byte for byte: on
# the first hundredth of each stream that bench/run.sh measures, and on lines that hold no
# number, or one written oddly, or that are longer than the chunks the stream reads.
. "$(dirname "$0")/../scripts/libscript.sh"
takes 2 2 "$@"
make_scratch
folder=$scratch
"$checkout/bench/inputs.sh" "$folder" --brief
{
    printf '%s\n' 007 -0 00 -5 +5 ' 5' '5 ' 12abc 2147483647 2147483648 -2147483648 \
        99999999999999999999 '' abc $'12\r' 0x10 1e5 360
    head -c 100000 /dev/zero | tr '\0' 0 && echo 97
    echo 15 && head -c 200000 /dev/zero | tr '\0' x && echo
    printf 2147483646 # and no line break at the end
} >"$folder/odd"

for input in "$folder"/*; do
    "$2" <"$input" >"$input.expected"
    if ! "$1" <"$input" >"$input.out"; then
        fault "factor_stream failed on $(basename "$input")"
    elif ! cmp "$input.out" "$input.expected"; then
        fault "factor_stream differs from the literal loop on $(basename "$input")"
    fi
done
conclude
