#pragma once

// What a fuzz target does when a property fails: say which, and abort, so libFuzzer keeps the
// input that did it.

#include <cstdio>
#include <cstdlib>

inline void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", property);
        std::abort();
    }
}
