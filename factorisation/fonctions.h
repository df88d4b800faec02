#pragma once

// The module Fonctions, the program's computation: the prime factors of a number, the factor
// list that the log shows them in, and the log of results.

#include "runtime/text_box.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

    bool operator==(const Factors&) const = default;

private:
    std::array<std::uint32_t, most> factors_{};
    std::size_t count_ = 0;
    bool hasLeftOver_ = false;
};

// The factors of n. A negative n raises the run-time error.
Factors factorsOf(std::int32_t n);

// What stands between the factors that a trial divisor found, and after each of them.
inline constexpr std::string_view separator = " ; ";

// The factors as the log shows them: each that a trial divisor found followed by the
// separator, and the one left over last without it. So 2 gives "2 ; ", 3 gives "3",
// 6 gives "2 ; 3 ; ", 10 gives "2 ; 5", and 0 and 1 give "".
std::string factorList(const Factors& factors);

// The factor list of n, which is left holding 1 when the list ends with the separator, the
// last factor when it does not, and its own value, 0 or 1, when the list is empty. A negative
// n raises the run-time error.
std::string Decomposer(std::int32_t& n);

// Puts the line, then CR LF, at the top of the results box, above all that it held.
void AjouterResultat(runtime::LogTextBox& Result, std::string_view line);

} // namespace Fonctions
