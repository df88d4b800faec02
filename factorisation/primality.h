#pragma once

// A primality test for the Numbers, so that trial division can stop as soon as what is left
// of a number is prime instead of trying every divisor up to its square root.
//
// Miller-Rabin with the bases 2, 7 and 61 is exact below 4759123141 (Jaeschke, 1993): no
// composite number that small is a strong probable prime to all three. The arithmetic
// modulo n is Montgomery's, with R = 2^32, so that no step divides.

#include "factorisation/odd_primes.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Fonctions::detail {

// The residues modulo an odd n < 2^31, each kept as a R mod n.
class Montgomery {
public:
    constexpr explicit Montgomery(std::uint32_t n)
        : n_(n)
        , minusInverse_(0 - inverseModulo2To32(n))
        , one_(static_cast<std::uint32_t>((std::uint64_t{1} << 32) % n))
        , rSquared_(static_cast<std::uint32_t>(std::uint64_t{one_} * one_ % n)) {}

    // R mod n, the form of 1.
    constexpr std::uint32_t one() const { return one_; }

    // a R mod n, for a < n, as a R^2 / R: a multiplication where a R mod n would divide.
    constexpr std::uint32_t from(std::uint32_t a) const { return multiply(a, rSquared_); }

    // a b / R mod n, for a, b < n. With m = (t mod R) (-1/n) mod R, t + m n is a multiple of R
    // below 2 n R (so below 2^64, as n < 2^31), and (t + m n) / R = t / R (mod n) lies below 2n.
    constexpr std::uint32_t multiply(std::uint32_t a, std::uint32_t b) const {
        const std::uint64_t t = std::uint64_t{a} * b;
        const std::uint32_t m = static_cast<std::uint32_t>(t) * minusInverse_;
        const auto reduced = static_cast<std::uint32_t>((t + std::uint64_t{m} * n_) >> 32);
        return reduced >= n_ ? reduced - n_ : reduced;
    }

    // Each base to the same power. The chains of multiplications are independent, so the
    // processor overlaps them: two powers cost little more than one.
    template <std::size_t count>
    constexpr std::array<std::uint32_t, count> power(std::array<std::uint32_t, count> bases,
                                                     std::uint32_t exponent) const {
        std::array<std::uint32_t, count> results{};
        results.fill(one_);
        for (; exponent != 0; exponent >>= 1) {
            if (exponent & 1)
#pragma GCC unroll 4
                for (std::size_t i = 0; i < count; ++i)
                    results[i] = multiply(results[i], bases[i]);
#pragma GCC unroll 4
            for (std::size_t i = 0; i < count; ++i)
                bases[i] = multiply(bases[i], bases[i]);
        }
        return results;
    }

private:
    std::uint32_t n_;
    std::uint32_t minusInverse_; // -1/n mod R
    std::uint32_t one_;          // R mod n
    std::uint32_t rSquared_;     // R^2 mod n
};

// Whether x, a^odd for n - 1 = odd 2^twos, says that n may be prime: a^(n-1) = 1 is reached
// from -1, or from a^odd = 1, as it must be modulo a prime, where 1 has no other square root.
constexpr bool strongProbablePrime(const Montgomery& modulo, std::uint32_t n, std::uint32_t x,
                                   int twos) {
    const std::uint32_t minusOne = n - modulo.one();
    if (x == modulo.one() || x == minusOne)
        return true;
    for (int squarings = 1; squarings < twos; ++squarings) {
        x = modulo.multiply(x, x);
        if (x == minusOne)
            return true;
    }
    return false;
}

// For an odd n with 61 < n < 2^31. Base 2 first, alone: it turns away nearly every composite
// number, so that a composite costs one power, and a prime two, the last two bases overlapped.
constexpr bool isPrime(std::uint32_t n) {
    const Montgomery modulo(n);
    const int twos = std::countr_zero(n - 1);
    const std::uint32_t odd = (n - 1) >> twos;
    if (!strongProbablePrime(modulo, n, modulo.power<1>({modulo.from(2)}, odd)[0], twos))
        return false;
    for (const std::uint32_t x : modulo.power<2>({modulo.from(7), modulo.from(61)}, odd))
        if (!strongProbablePrime(modulo, n, x, twos))
            return false;
    return true;
}

static_assert(isPrime(2147483647) && isPrime(46337) && !isPrime(46337u * 46337u));
// 2047 passes base 2 alone; 25326001 passes 2, 3 and 5.
static_assert(!isPrime(2047) && !isPrime(25326001));

} // namespace Fonctions::detail
