#include "factorisation/factors.h"

#include "factorisation/odd_primes.h"
#include "factorisation/primality.h"
#include "runtime/conversions.h"

#include <bit>

namespace Fonctions {
namespace {

// Below this, trying the few primes up to the square root costs less than a primality test.
constexpr std::uint32_t worthAPrimalityTest = 1u << 24;

// floor(sqrt(n)), exactly: a double holds n exactly and its square root is rounded correctly,
// so the truncation never lands on the wrong side of a whole number below 2^52.
std::uint32_t wholeSquareRoot(std::uint32_t n) {
    return static_cast<std::uint32_t>(runtime::squareRoot(n));
}

} // namespace

// Finds the factors of the trial division up to the bound without trying every divisor: the
// twos are shifted out at once, then only odd primes are tried, by multiplication (see
// odd_primes.h), and only while their square is at most what is left and what is left is not
// known to be prime (see primality.h). What is left after that is 1 or a prime, which trial
// division up to the bound would have divided out exactly when it is at most the bound.
Factors factorsOf(std::int32_t n) {
    const std::int32_t bound = runtime::toInt32(runtime::integerPart(runtime::squareRoot(n)) + 1.0);
    Factors factors;
    if (n < 2)
        return factors;

    auto left = static_cast<std::uint32_t>(n);
    const int twos = std::countr_zero(left);
    left >>= twos;
    for (int i = 0; i < twos; ++i)
        factors.addDivided(2);

    // left stays odd from here on, as isPrime needs.
    const auto leftIsPrime = [&left] {
        return left >= worthAPrimalityTest && detail::isPrime(left);
    };
    if (!leftIsPrime()) {
        // The table ends with a prime above every square root, so this loop ends by its bound.
        std::uint32_t largestTrial = wholeSquareRoot(left);
        for (const detail::OddPrime* p = detail::oddPrimes.data(); p->prime <= largestTrial; ++p) {
            if (left * p->inverse > p->largestQuotient) [[likely]]
                continue;
            do {
                left *= p->inverse;
                factors.addDivided(p->prime);
            } while (left * p->inverse <= p->largestQuotient);
            if (leftIsPrime())
                break;
            largestTrial = wholeSquareRoot(left);
        }
    }

    if (left > static_cast<std::uint32_t>(bound))
        factors.addLeftOver(left);
    else if (left > 1)
        factors.addDivided(left);
    return factors;
}

} // namespace Fonctions
