#include "factorisation/notation.h"

#include "runtime/conversions.h"

namespace Fonctions {
namespace {

// The longest factor list: 30 factors of up to 10 digits, each with its separator.
constexpr std::size_t longestList = Factors::most * (10 + separator.size());

} // namespace

void appendFactorList(std::string& text, const Factors& factors) {
    for (const std::uint32_t factor : factors.divided()) {
        runtime::appendNumberText(text, factor);
        text += separator;
    }
    if (const auto leftOver = factors.leftOver())
        runtime::appendNumberText(text, *leftOver);
}

void appendResultLine(std::string& text, std::string_view typed, const Factors& factors) {
    text += typed;
    text += arrow;
    appendFactorList(text, factors);
}

std::string factorList(const Factors& factors) {
    std::string list;
    appendFactorList(list, factors);
    return list;
}

std::string resultLine(std::string_view typed, const Factors& factors) {
    std::string line;
    line.reserve(typed.size() + arrow.size() + longestList);
    appendResultLine(line, typed, factors);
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
