#!/usr/bin/env bash
# The layers, checked over the C++ of the checkout at ROOT: each folder includes only its own
# headers and those of the folders below it, and the plain-C++ ones nothing of Qt's.
# Usage: layers_check.sh ROOT
set -euo pipefail
cd "${1:?usage: layers_check.sh ROOT}"

# Each folder, and the folders it may include from.
declare -A below=(
    [runtime]=""
    [factorisation]="runtime"
    [change]="factorisation runtime"
    [desktop]="runtime"
    [accessibility]=""
    [window]="change factorisation runtime desktop accessibility"
)
plain=(runtime factorisation change)

failed=0
for folder in "${!below[@]}"; do
    allowed=" $folder ${below[$folder]} "
    while IFS=: read -r file line include; do
        layer=${include#*\"}
        layer=${layer%%/*}
        if [[ $allowed != *" $layer "* ]]; then
            echo "$file:$line: $folder may not include $include" >&2
            failed=1
        fi
    done < <(grep -Hn '^#include "[a-z]*/' "$folder"/*.h "$folder"/*.cpp | sed 's/:#include /:/')
done
for folder in "${plain[@]}"; do
    if grep -Hn '^#include <Q' "$folder"/*.h "$folder"/*.cpp >&2; then
        echo "$folder is plain C++: it may not include Qt" >&2
        failed=1
    fi
done
exit "$failed"
