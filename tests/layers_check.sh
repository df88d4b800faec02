#!/usr/bin/env bash
# The layers, checked over the C++ of the checkout at ROOT: each folder includes only its own
# headers and those of the folders below it, and the plain-C++ ones nothing of Qt's. The build
# keeps them apart too (facteurs_layer in CMakeLists.txt); this says which line went wrong, and
# catches a library made to link one above it.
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
# The command line, answered before the toolkit starts, in window/ beside the program.
plain_files=(window/command_line.h window/command_line.cpp)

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
    plain_files+=("$folder"/*.h "$folder"/*.cpp)
done
for file in "${plain_files[@]}"; do
    if grep -Hn '^#include <Q' "$file" >&2; then
        echo "$file is plain C++: it may not include Qt" >&2
        failed=1
    fi
done
exit "$failed"
