#include "factorisation/factors.h"

#include "factorisation/odd_primes.h"
#include "runtime/runtime_error.h"

#include <bit>

namespace Fonctions {

// The factors that trial division by 2, 3, 4, ... up to floor(sqrt(n)) + 1 finds, found
// without trying every divisor: the twos are shifted out at once, then only odd primes are
// tried, by multiplication (odd_primes.h), and only while their square is at most what is
// left. A composite divisor never divides, since its prime factors were divided out before it;
// a prime whose square is above what is left divides it only if it is what is left.
Factors Decomposer(std::int32_t n) {
    if (n < 0)
        throw runtime::RuntimeError(runtime::RuntimeError::Kind::NegativeArgument);
    Factors factors;
    if (n < 2)
        return factors;

    auto left = static_cast<std::uint32_t>(n);
    const int twos = std::countr_zero(left);
    left >>= twos;
    for (int i = 0; i < twos; ++i)
        factors.addDivided(2);
    for (const detail::OddPrime& odd : detail::oddPrimes) {
        if (odd.prime * odd.prime > left)
            break;
        while (left * odd.inverse <= odd.largestQuotient) {
            left *= odd.inverse;
            factors.addDivided(odd.prime);
        }
    }

    // What is left is 1 or a prime above every prime divided out (odd_primes.h). Trial division
    // up to the bound, floor(sqrt(n)) + 1, divides it out exactly when it is at most the bound;
    // and for whole numbers, left > floor(sqrt(n)) + 1 when left - 1 > sqrt(n), that is
    // (left - 1)^2 > n, with no square root to take.
    if (left == 1)
        return factors;
    if (std::uint64_t{left - 1} * (left - 1) > static_cast<std::uint64_t>(n))
        factors.addLeftOver(left);
    else
        factors.addDivided(left);
    return factors;
}

} // namespace Fonctions
