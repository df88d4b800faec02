#pragma once

// The odd primes that trial division needs for any 32-bit Number, and one more, each with what it
// takes to test divisibility by a multiplication instead of a division. Built by the compiler.
//
// Why the test works. p is odd, so it has an inverse modulo 2^32: p * inverse = 1 (mod 2^32).
// If p divides n, n = p q with q <= largestQuotient = floor((2^32 - 1) / p), and
// n * inverse = q p inverse = q (mod 2^32): the product is the quotient itself. Conversely,
// multiplying by an invertible number permutes the residues modulo 2^32; it takes the
// largestQuotient + 1 multiples 0, p, 2p, ... onto exactly 0, 1, ..., largestQuotient, so no
// other n gives a product that small. Hence p divides n exactly when
// n * inverse (mod 2^32) <= largestQuotient, and the product is then n / p.

#include <array>
#include <cstddef>
#include <cstdint>

namespace Fonctions::detail {

// floor(sqrt(2147483647)) + 1, the greatest bound of trial division over the Numbers.
inline constexpr std::uint32_t largestBound = 46341;

// The first prime whose square is above every Number: the table ends with it, so a search that
// stops at the first prime above a square root needs no other check for the table's end.
inline constexpr std::uint32_t sentinelPrime = 46349;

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

constexpr std::array<bool, sentinelPrime + 1> compositeUpToSentinel() {
    std::array<bool, sentinelPrime + 1> composite{};
    for (std::uint32_t i = 2; i * i <= sentinelPrime; ++i)
        if (!composite[i])
            for (std::uint32_t multiple = i * i; multiple <= sentinelPrime; multiple += i)
                composite[multiple] = true;
    return composite;
}

constexpr std::size_t countOddPrimes() {
    const auto composite = compositeUpToSentinel();
    std::size_t count = 0;
    for (std::uint32_t i = 3; i <= sentinelPrime; i += 2)
        count += composite[i] ? 0 : 1;
    return count;
}

inline constexpr auto oddPrimes = [] {
    const auto composite = compositeUpToSentinel();
    std::array<OddPrime, countOddPrimes()> table{};
    std::size_t next = 0;
    for (std::uint32_t i = 3; i <= sentinelPrime; i += 2)
        if (!composite[i])
            table[next++] = {i, inverseModulo2To32(i), UINT32_MAX / i};
    return table;
}();

static_assert(oddPrimes.front().prime == 3 && oddPrimes.back().prime == sentinelPrime);
static_assert(std::uint64_t{sentinelPrime} * sentinelPrime > 2147483647);
static_assert(oddPrimes[oddPrimes.size() - 2].prime < largestBound);
static_assert(oddPrimes.back().prime * oddPrimes.back().inverse == 1);

} // namespace Fonctions::detail
