#pragma once

// The odd primes that trial division needs for any 32-bit Number, and a few more, in blocks of
// sixteen, each with what it takes to test divisibility by a multiplication instead of a
// division, and its square, where trial division stops. Built by the compiler.
//
// Why the test works. p is odd, so it has an inverse modulo 2^32: p * inverse = 1 (mod 2^32).
// If p divides n, n = p q with q <= largestQuotient = floor((2^32 - 1) / p), and
// n * inverse = q p inverse = q (mod 2^32): the product is the quotient itself. Conversely,
// multiplying by an invertible number permutes the residues modulo 2^32; it takes the
// largestQuotient + 1 multiples 0, p, 2p, ... onto exactly 0, 1, ..., largestQuotient, so no
// other n gives a product that small. Hence p divides n exactly when
// n * inverse (mod 2^32) <= largestQuotient, and the product is then n / p.
//
// Why blocks. The test is one multiplication and one comparison, the same for every prime, so a
// vector unit runs it for sixteen primes at once; and since a number has few prime factors,
// nearly every block has none of them: trial division costs one test a block and two branches,
// which the processor predicts right at every block but the last, where a prime divides or the
// square of the block's first prime passes what is left.

#include <array>
#include <cstddef>
#include <cstdint>

namespace Fonctions::detail {

// The first prime whose square is above every Number: trial division, which stops at the first
// prime whose square is above what is left, stops at it at the latest, within the table.
inline constexpr std::uint32_t sentinelPrime = 46349;

// Sixteen 32-bit lanes: one AVX-512 register, two AVX2 ones.
inline constexpr std::size_t lanes = 16;

// The divisibility test's rows for sixteen consecutive odd primes, each loaded at once by a
// vector unit: the two cache lines that a search reads of a block.
struct alignas(64) DivisorBlock {
    std::array<std::uint32_t, lanes> inverse;         // prime * inverse = 1 (mod 2^32)
    std::array<std::uint32_t, lanes> largestQuotient; // floor((2^32 - 1) / prime)
};

// The same primes, read only where one of them divides.
struct PrimeBlock {
    std::array<std::uint32_t, lanes> prime;
    std::array<std::uint32_t, lanes> square; // below 2^32, as every prime is below 2^16
};

constexpr std::uint32_t inverseModulo2To32(std::uint32_t odd) {
    // odd * odd = 1 (mod 8), so odd is its own inverse to 3 bits; each Newton step
    // x <- x (2 - odd x) doubles the bits that are right: 6, 12, 24, 48 >= 32.
    std::uint32_t inverse = odd;
    for (int step = 0; step < 4; ++step)
        inverse *= 2 - odd * inverse;
    return inverse;
}

// The sieve reaches past the sentinel by enough to fill its block with the primes after it:
// below 10^5 no gap between consecutive primes exceeds 72 (the one after 31397), and the
// static_assert below checks that the block is full.
inline constexpr std::uint32_t largestPrimeGapBelow100000 = 72;
inline constexpr std::uint32_t sieveEnd = sentinelPrime + lanes * largestPrimeGapBelow100000;

constexpr std::array<bool, sieveEnd + 1> compositeUpToSieveEnd() {
    std::array<bool, sieveEnd + 1> composite{};
    for (std::uint32_t i = 2; i * i <= sieveEnd; ++i)
        if (!composite[i])
            for (std::uint32_t multiple = i * i; multiple <= sieveEnd; multiple += i)
                composite[multiple] = true;
    return composite;
}

// As many blocks as hold every odd prime up to the sentinel.
constexpr std::size_t countBlocks() {
    const auto composite = compositeUpToSieveEnd();
    std::size_t count = 0;
    for (std::uint32_t i = 3; i <= sentinelPrime; i += 2)
        count += composite[i] ? 0 : 1;
    return (count + lanes - 1) / lanes;
}

template <std::size_t blockCount> struct OddPrimeBlocks {
    std::array<DivisorBlock, blockCount> divisors;
    std::array<PrimeBlock, blockCount> primes;
    // Each block's first square, apart, so that the test where trial division stops reads one
    // cache line for sixteen blocks: what a search reads of the whole table, 39 KiB, then fits
    // in a first-level cache of 48 KiB, where with the squares beside the rows, 56 KiB, it did
    // not.
    std::array<std::uint32_t, blockCount> firstSquares;
};

inline constexpr auto oddPrimeBlocks = [] {
    const auto composite = compositeUpToSieveEnd();
    OddPrimeBlocks<countBlocks()> blocks{};
    std::size_t next = 0;
    for (std::uint32_t i = 3; i <= sieveEnd && next < blocks.primes.size() * lanes; i += 2)
        if (!composite[i]) {
            const std::size_t block = next / lanes;
            const std::size_t lane = next++ % lanes;
            blocks.divisors[block].inverse[lane] = inverseModulo2To32(i);
            blocks.divisors[block].largestQuotient[lane] = UINT32_MAX / i;
            blocks.primes[block].prime[lane] = i;
            blocks.primes[block].square[lane] = i * i;
            if (lane == 0)
                blocks.firstSquares[block] = i * i;
        }
    return blocks;
}();

constexpr bool holdsTheSentinel(const PrimeBlock& block) {
    for (const std::uint32_t prime : block.prime)
        if (prime == sentinelPrime)
            return true;
    return false;
}

static_assert(oddPrimeBlocks.primes.front().prime.front() == 3);
static_assert(holdsTheSentinel(oddPrimeBlocks.primes.back()));
static_assert(oddPrimeBlocks.primes.back().prime.back() > sentinelPrime, "the last block is full");
static_assert(std::uint64_t{sentinelPrime} * sentinelPrime > 2147483647);
static_assert(oddPrimeBlocks.primes.back().prime.back() < (1u << 16),
              "every square fits in 32 bits");
static_assert(oddPrimeBlocks.primes.back().prime.back() *
                  oddPrimeBlocks.divisors.back().inverse.back() ==
              1);

} // namespace Fonctions::detail
