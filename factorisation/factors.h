#pragma once

// The prime factors of a Number, as a value: what the program finds at every change of the
// number box, before the log writes them in its notation (notation.h) and a voice says them in
// words (change/messages.h).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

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
    std::array<std::uint32_t, most> factors_{};
    std::size_t count_ = 0;
    bool hasLeftOver_ = false;
};

// The factors of n by trial division. A negative n raises the run-time error, as the square
// root of the bound would.
Factors Decomposer(std::int32_t n);

} // namespace Fonctions
