#pragma once

// The prime factors of a Number, as a value: what the program computes at every change, before
// the log writes them in its notation (notation.h) and a voice says them in words.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Fonctions {

// The prime factors of a Number, as trial division by 2, 3, 4, ... up to a bound fixed on
// entry, floor(sqrt(n)) + 1, finds them: those that a trial divisor divided out, smallest
// first, each as often as it divides, and last the factor left over above the bound, if any.
// 0 and 1 have none.
class Factors {
public:
    // A Number has at most 30 prime factors: 2^31 is beyond them all.
    static constexpr std::size_t most = 30;

    // Every factor, smallest first: those divided out, then the one left over.
    std::span<const std::uint32_t> all() const { return {factors_.data(), count_}; }
    std::span<const std::uint32_t> divided() const {
        return all().first(count_ - (hasLeftOver_ ? 1 : 0));
    }
    std::optional<std::uint32_t> leftOver() const {
        return hasLeftOver_ ? std::optional(factors_[count_ - 1]) : std::nullopt;
    }

    // In the order trial division finds them: the one left over comes last.
    void addDivided(std::uint32_t prime) { factors_[count_++] = prime; }
    void addLeftOver(std::uint32_t prime) {
        addDivided(prime);
        hasLeftOver_ = true;
    }

    bool operator==(const Factors& other) const {
        return hasLeftOver_ == other.hasLeftOver_ && std::ranges::equal(all(), other.all());
    }

private:
    // Only the first count_ hold factors: the others are never read, so nothing fills them.
    std::array<std::uint32_t, most> factors_;
    std::size_t count_ = 0;
    bool hasLeftOver_ = false;
};

// The factors of n. A negative n raises the run-time error.
Factors factorsOf(std::int32_t n);

namespace detail {

// How blocks of trial divisors are tested (see odd_primes.h): in plain C++, which the compiler
// turns into whatever vector instructions every processor of the build's kind has (SSE2 on
// x86-64, NEON on arm64), or with the wider units that some x86-64 processors add.
enum class VectorUnit { portable, avx2, avx512 };

// "portable", "avx2", "avx512".
std::string_view nameOf(VectorUnit unit);

// Those this processor runs, the portable one first and the widest last, which factorsOf uses.
std::vector<VectorUnit> vectorUnitsHere();

// factorsOf(n), with the given unit, which this processor must run.
Factors factorsOf(std::int32_t n, VectorUnit unit);

} // namespace detail

} // namespace Fonctions
