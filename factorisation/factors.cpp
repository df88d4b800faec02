#include "factorisation/factors.h"

#include "factorisation/odd_primes.h"
#include "factorisation/primality.h"
#include "runtime/runtime_error.h"

#include <bit>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Fonctions {
namespace {

using detail::DivisorBlock;
using detail::lanes;
using detail::oddPrimeBlocks;
using detail::VectorUnit;

// Where a search of the blocks from one to another for a divisor of an odd number stopped: at
// the first block with a prime that divides it, those primes' lanes set in divisors; else at the
// first block whose first prime's square is above it, or at the last, no lane set.
struct Found {
    std::size_t block;
    std::uint32_t divisors;
};

using Search = Found (*)(std::size_t, std::size_t, std::uint32_t);

// A loop over the lanes, which the compiler turns into whatever vector instructions the build's
// processor has.
Found searchPortably(std::size_t from, std::size_t to, std::uint32_t odd) {
    for (std::size_t b = from; b < to; ++b) {
        if (oddPrimeBlocks.firstSquares[b] > odd)
            return {b, 0};
        const DivisorBlock& block = oddPrimeBlocks.divisors[b];
        std::uint32_t divisors = 0;
        for (std::size_t lane = 0; lane < lanes; ++lane)
            divisors |= std::uint32_t{odd * block.inverse[lane] <= block.largestQuotient[lane]}
                        << lane;
        if (divisors != 0)
            return {b, divisors};
    }
    return {to, 0};
}

// GCC and clang build a function for a wider processor than the build's own, and tell at run
// time which the processor is, on any x86-64 system: the choice needs no ifunc, so Windows has
// it too. The lanes are tested with the vector unit's own instructions: from a loop over them,
// GCC makes a reduction that costs more than the test, where one instruction gives the lanes.
#if defined(__x86_64__)
template <typename Row> [[gnu::target("avx2"), gnu::always_inline]] inline __m256i load(Row row) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row));
}

// Eight lanes at a time; AVX2 compares signed lanes only, but a <= b for unsigned ones where
// min(a, b) = a.
[[gnu::target("avx2"), gnu::always_inline]] inline std::uint32_t
dividingLanes(__m256i odd, const std::uint32_t* inverse, const std::uint32_t* largestQuotient) {
    const __m256i quotients = _mm256_mullo_epi32(odd, load(inverse));
    const __m256i dividing =
        _mm256_cmpeq_epi32(_mm256_min_epu32(quotients, load(largestQuotient)), quotients);
    return static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(dividing)));
}

[[gnu::target("avx2")]] Found searchWithAvx2(std::size_t from, std::size_t to, std::uint32_t odd) {
    constexpr std::size_t half = lanes / 2;
    const __m256i odds = _mm256_set1_epi32(static_cast<int>(odd));
    for (std::size_t b = from; b < to; ++b) {
        if (oddPrimeBlocks.firstSquares[b] > odd)
            return {b, 0};
        const DivisorBlock& block = oddPrimeBlocks.divisors[b];
        const std::uint32_t divisors =
            dividingLanes(odds, block.inverse.data(), block.largestQuotient.data()) |
            dividingLanes(odds, block.inverse.data() + half, block.largestQuotient.data() + half)
                << half;
        if (divisors != 0)
            return {b, divisors};
    }
    return {to, 0};
}

[[gnu::target("avx512f")]] Found searchWithAvx512(std::size_t from, std::size_t to,
                                                  std::uint32_t odd) {
    const __m512i odds = _mm512_set1_epi32(static_cast<int>(odd));
    for (std::size_t b = from; b < to; ++b) {
        if (oddPrimeBlocks.firstSquares[b] > odd)
            return {b, 0};
        const DivisorBlock& block = oddPrimeBlocks.divisors[b];
        const __m512i quotients =
            _mm512_mullo_epi32(odds, _mm512_loadu_si512(block.inverse.data()));
        if (const __mmask16 divisors = _mm512_cmple_epu32_mask(
                quotients, _mm512_loadu_si512(block.largestQuotient.data())))
            return {b, divisors};
    }
    return {to, 0};
}
#endif

bool runsHere(VectorUnit unit) {
    switch (unit) {
    case VectorUnit::portable:
        return true;
#if defined(__x86_64__)
    case VectorUnit::avx2:
        return __builtin_cpu_supports("avx2");
    case VectorUnit::avx512:
        return __builtin_cpu_supports("avx512f");
#endif
    default:
        return false;
    }
}

// Where a primality test of what is left pays (see bench/README.md for the figures). With the
// build's own instructions a block takes about ten times as long as with AVX2 (x86-64's SSE2
// has no multiplication of 32-bit lanes): from 2^24 on, where the square root passes 4096 and
// the blocks up to it are 35, they cost more than the test of a prime.
constexpr std::uint32_t worthAPrimalityTestPortably = 1u << 24;

// With AVX2 or AVX-512, the whole table costs about as much as the test of a prime does, and
// the test of a composite number would be time lost: it never pays.
constexpr std::uint32_t aboveEveryNumber = UINT32_MAX;

// Divides out of left, as often as each divides, the primes of the lanes found, and returns
// what is left. The lanes were tested against left before the block's first division; each
// still divides what is left, since the primes divided out before it are others. One whose
// square is above left, though, is left itself, a prime that trial division up to the square
// root does not reach: it stays.
std::uint32_t divideOut(const Found& found, std::uint32_t left, Factors& factors) {
    const DivisorBlock& block = oddPrimeBlocks.divisors[found.block];
    const detail::PrimeBlock& primes = oddPrimeBlocks.primes[found.block];
    for (std::uint32_t divisors = found.divisors; divisors != 0; divisors &= divisors - 1) {
        const auto lane = static_cast<std::size_t>(std::countr_zero(divisors));
        if (primes.square[lane] > left)
            break;
        // The first division is tested too, though the lane says it divides: whatever a search
        // reports, only true divisors go into the factors, which can then never overflow.
        while (left * block.inverse[lane] <= block.largestQuotient[lane]) {
            left *= block.inverse[lane];
            factors.addDivided(primes.prime[lane]);
        }
    }
    return left;
}

// Finds the factors of the trial division up to the bound without trying every divisor: the
// twos are shifted out at once, then only odd primes are tried, sixteen at a time by
// multiplication (see odd_primes.h), and only while their square is at most what is left and
// what is left is not known to be prime (see primality.h).
template <Search search, std::uint32_t worthAPrimalityTest>
[[gnu::always_inline]] inline Factors factorsWith(std::int32_t n) {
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

    // left stays odd from here on, as isPrime needs.
    const auto leftIsPrime = [&left] {
        return left >= worthAPrimalityTest && detail::isPrime(left);
    };
    constexpr std::size_t blockCount = oddPrimeBlocks.firstSquares.size();
    std::size_t next = 0;
    if constexpr (worthAPrimalityTest != aboveEveryNumber) {
        // The first block's primes, the likeliest divisors, are tried before any primality test.
        left = divideOut(search(0, 1, left), left, factors);
        next = 1;
    }
    // The square of the next block's first prime is tested here too, so that the many numbers
    // done with after a block cost no search. The search stops at the sentinel, if not before
    // (see odd_primes.h), unless what is left is the square of a prime of the last block.
    while (next < blockCount && oddPrimeBlocks.firstSquares[next] <= left && !leftIsPrime()) {
        const Found found = search(next, blockCount, left);
        if (found.divisors == 0)
            break;
        left = divideOut(found, left, factors);
        next = found.block + 1;
    }

    // What is left is 1 or a prime above every prime divided out. Trial division up to the
    // bound, floor(sqrt(n)) + 1, divides it out exactly when it is at most the bound; and for
    // whole numbers, left > floor(sqrt(n)) + 1 when left - 1 > sqrt(n), that is
    // (left - 1)^2 > n, with no square root to take.
    if (left == 1)
        return factors;
    if (std::uint64_t{left - 1} * (left - 1) > static_cast<std::uint64_t>(n))
        factors.addLeftOver(left);
    else
        factors.addDivided(left);
    return factors;
}

using Kernel = Factors (*)(std::int32_t);

// Each unit's whole trial division, built for its processor, so that its search is inlined.
Factors factorsPortably(std::int32_t n) {
    return factorsWith<searchPortably, worthAPrimalityTestPortably>(n);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] Factors factorsWithAvx2(std::int32_t n) {
    return factorsWith<searchWithAvx2, aboveEveryNumber>(n);
}

[[gnu::target("avx512f")]] Factors factorsWithAvx512(std::int32_t n) {
    return factorsWith<searchWithAvx512, aboveEveryNumber>(n);
}
#endif

Kernel kernelOf(VectorUnit unit) {
    switch (unit) {
#if defined(__x86_64__)
    case VectorUnit::avx2:
        return factorsWithAvx2;
    case VectorUnit::avx512:
        return factorsWithAvx512;
#endif
    default:
        return factorsPortably;
    }
}

} // namespace

Factors factorsOf(std::int32_t n) {
    // Chosen once: the processor does not change.
    static const Kernel widest = kernelOf(detail::vectorUnitsHere().back());
    return widest(n);
}

namespace detail {

std::string_view nameOf(VectorUnit unit) {
    switch (unit) {
    case VectorUnit::portable:
        return "portable";
    case VectorUnit::avx2:
        return "avx2";
    case VectorUnit::avx512:
        return "avx512";
    }
    return "unknown";
}

std::vector<VectorUnit> vectorUnitsHere() {
#if defined(__x86_64__)
    // Which the processor has is known once the compiler's run-time has asked, at start-up;
    // asked again here, this holds before that too, for a caller in a static constructor.
    __builtin_cpu_init();
#endif
    std::vector<VectorUnit> units;
    for (const VectorUnit unit : {VectorUnit::portable, VectorUnit::avx2, VectorUnit::avx512})
        if (runsHere(unit))
            units.push_back(unit);
    return units;
}

Factors factorsOf(std::int32_t n, VectorUnit unit) {
    return kernelOf(unit)(n);
}

} // namespace detail
} // namespace Fonctions
