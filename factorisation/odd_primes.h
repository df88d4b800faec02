#pragma once

// The odd primes that trial division tries on a Number, each with what it takes to test
// divisibility by one multiplication instead of a division. Built by the compiler. The slowest
// number then costs about 2 µs, under 1 % of the change a key makes, where the literal trial
// division, divisor after divisor, takes 67 µs (bench/decomposer_bench, bench/desktop_session).
//
// Why the test works. p is odd, so it has an inverse modulo 2^32: p * inverse = 1 (mod 2^32).
// If p divides n, n = p q with q <= largestQuotient = floor((2^32 - 1) / p), and
// n * inverse = q p inverse = q (mod 2^32): the product is the quotient itself. Conversely,
// multiplying by an invertible number permutes the residues modulo 2^32; it takes the
// largestQuotient + 1 multiples 0, p, 2p, ... onto exactly 0, 1, ..., largestQuotient, so no
// other n gives a product that small. Hence p divides n exactly when
// n * inverse (mod 2^32) <= largestQuotient, and the product is then n / p.
//
// Why these primes. Every Number is below 2^31 < 46349^2, and 46349 is the first prime whose
// square passes 2^31: once trial division has divided out every odd prime below 46349, what is
// left has no prime factor below 46349 and is below 46349^2, so it is 1 or a prime.

#include <array>
#include <cstddef>
#include <cstdint>

namespace Fonctions::detail {

inline constexpr std::uint32_t firstPrimeSquaredAboveEveryNumber = 46349;

struct OddPrime {
    std::uint32_t prime;
    std::uint32_t inverse;         // prime * inverse = 1 (mod 2^32)
    std::uint32_t largestQuotient; // floor((2^32 - 1) / prime)
};

constexpr std::uint32_t inverseModulo2To32(std::uint32_t odd) {
    // odd * odd = 1 (mod 8), so odd is its own inverse to 3 bits; each Newton step
    // x <- x (2 - odd x) doubles the bits that are right: 6, 12, 24, 48 >= 32.
    std::uint32_t inverse = odd;
    for (int step = 0; step < 4; ++step)
        inverse *= 2 - odd * inverse;
    return inverse;
}

constexpr std::array<bool, firstPrimeSquaredAboveEveryNumber> compositesBelowTheLast() {
    std::array<bool, firstPrimeSquaredAboveEveryNumber> composite{};
    for (std::uint32_t i = 2; i * i < composite.size(); ++i)
        if (!composite[i])
            for (std::uint32_t multiple = i * i; multiple < composite.size(); multiple += i)
                composite[multiple] = true;
    return composite;
}

constexpr std::size_t countOddPrimes() {
    const auto composite = compositesBelowTheLast();
    std::size_t count = 0;
    for (std::uint32_t i = 3; i < composite.size(); i += 2)
        count += composite[i] ? 0 : 1;
    return count;
}

// Every odd prime below 46349, smallest first.
inline constexpr auto oddPrimes = [] {
    const auto composite = compositesBelowTheLast();
    std::array<OddPrime, countOddPrimes()> primes{};
    std::size_t next = 0;
    for (std::uint32_t i = 3; i < composite.size(); i += 2)
        if (!composite[i])
            primes[next++] = {i, inverseModulo2To32(i), UINT32_MAX / i};
    return primes;
}();

static_assert(oddPrimes.front().prime == 3 && oddPrimes.back().prime == 46337);
static_assert(std::uint64_t{firstPrimeSquaredAboveEveryNumber} * firstPrimeSquaredAboveEveryNumber >
              2147483647);
static_assert(oddPrimes.back().prime * oddPrimes.back().inverse == 1);
static_assert(oddPrimes.back().prime < (1u << 16), "every square fits in 32 bits");

} // namespace Fonctions::detail
