#include "fonctions.h"

#include "conversions.h"
#include "odd_primes.h"

#include <bit>

namespace Fonctions {
namespace {

constexpr std::string_view separator = " ; ";

} // namespace

// Finds the factors of the trial division up to the bound without trying every divisor: the
// twos are shifted out at once, then only odd primes are tried, by multiplication (see
// odd_primes.h), and only while their square is at most what is left. What is left after that
// is 1 or a prime, which trial division up to the bound would have found, with its separator,
// exactly when it is at most the bound.
std::string Decomposer(std::int32_t& n) {
    const std::int32_t bound =
        runtime::toInt32(runtime::integerPart(runtime::squareRoot(n)) + 1.0);
    std::string list;
    if (n < 2)
        return list;

    auto left = static_cast<std::uint32_t>(n);
    const auto appendFactor = [&list](std::uint32_t factor) {
        list += runtime::numberToText(factor);
        list += separator;
    };

    const int twos = std::countr_zero(left);
    left >>= twos;
    for (int i = 0; i < twos; ++i)
        appendFactor(2);

    for (const detail::OddPrime& p : detail::oddPrimes) {
        if (p.prime * p.prime > left)
            break;
        for (std::uint32_t quotient; (quotient = left * p.inverse) <= p.largestQuotient;) {
            left = quotient;
            appendFactor(p.prime);
        }
    }

    if (left > static_cast<std::uint32_t>(bound)) {
        list += runtime::numberToText(left);
        n = static_cast<std::int32_t>(left);
        return list;
    }
    if (left > 1)
        appendFactor(left);
    n = 1;
    return list;
}

void AjouterResultat(runtime::TextBox& Result, std::string_view line) {
    std::string front(line);
    front += runtime::crlf;
    Result.insertAtStart(front);
}

} // namespace Fonctions
