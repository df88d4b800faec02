#pragma once

// Trial division written out step by step, divisor after divisor up to a bound fixed on entry:
// the reference that Decomposer must match character for character. Slow on purpose.

#include <cmath>
#include <cstdint>
#include <string>

// n >= 0.
inline std::string literalDecomposer(std::int32_t n) {
    const auto bound =
        static_cast<std::int32_t>(std::floor(std::sqrt(static_cast<double>(n))) + 1.0);
    std::string list;
    for (std::int32_t i = 2; i <= bound; ++i) {
        if (n % i == 0) {
            list += std::to_string(i) + " ; ";
            n /= i;
            --i;
        }
        if (n < 2)
            return list;
    }
    if (n > 2)
        list += std::to_string(n);
    return list;
}
