#pragma once

// Primality the slow and obvious way, by every divisor up to the square root: the judge of the
// program's faster ways.

#include <cstdint>

inline bool isPrimeByTrialDivision(std::int64_t n) {
    for (std::int64_t divisor = 2; divisor * divisor <= n; ++divisor)
        if (n % divisor == 0)
            return false;
    return n > 1;
}
