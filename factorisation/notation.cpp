#include "factorisation/notation.h"

#include <algorithm>
#include <charconv>

namespace Fonctions {
namespace {

char* writeFactor(char* first, std::uint32_t factor) {
    return std::to_chars(first, first + mostFactorDigits, factor).ptr;
}

} // namespace

char* writeFactorList(char* first, const Factors& factors) {
    for (const std::uint32_t factor : factors.divided())
        first = std::copy(separator.begin(), separator.end(), writeFactor(first, factor));
    if (const auto leftOver = factors.leftOver())
        first = writeFactor(first, *leftOver);
    return first;
}

std::string factorList(const Factors& factors) {
    std::string list(longestFactorList, '\0');
    list.resize(static_cast<std::size_t>(writeFactorList(list.data(), factors) - list.data()));
    return list;
}

std::string resultLine(std::string_view typed, const Factors& factors) {
    std::string line(typed.size() + arrow.size() + longestFactorList, '\0');
    char* const listStart =
        std::copy(arrow.begin(), arrow.end(), std::copy(typed.begin(), typed.end(), line.data()));
    line.resize(static_cast<std::size_t>(writeFactorList(listStart, factors) - line.data()));
    return line;
}

std::string Decomposer(std::int32_t& n) {
    const Factors factors = factorsOf(n);
    if (const auto leftOver = factors.leftOver())
        n = static_cast<std::int32_t>(*leftOver);
    else if (n > 1)
        n = 1;
    return factorList(factors);
}

} // namespace Fonctions
