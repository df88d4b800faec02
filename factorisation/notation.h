#pragma once

// The log's notation of a result: the text as typed, the arrow, and the factor list, in which
// each factor that a trial divisor found is followed by the separator and the factor left over
// above the bound stands last without it. So 2 gives "2 ; ", 3 gives "3", 6 gives "2 ; 3 ; ",
// 10 gives "2 ; 5", and 0 and 1 give nothing: the line for "15" is "15 => 3 ; 5".

#include "factorisation/factors.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Fonctions {

// Between the text as typed and its factor list.
inline constexpr std::string_view arrow = " => ";

// After each factor that a trial divisor found.
inline constexpr std::string_view separator = " ; ";

// The digits of the largest factor, 2147483647.
inline constexpr std::size_t mostFactorDigits = 10;

// The longest factor list: each factor with the most digits and a separator.
inline constexpr std::size_t longestFactorList =
    Factors::most * (mostFactorDigits + separator.size());

// Writes the factor list from first, which has room for longestFactorList characters, and
// returns where it ends: straight into the text it belongs to, with no string on the way.
char* writeFactorList(char* first, const Factors& factors);

std::string factorList(const Factors& factors);

// The line, in one string of its own size, the list written first where it costs no allocation.
std::string resultLine(std::string_view typed, const Factors& factors);

// The factor list of n, which is left holding 1 when the list ends with the separator, the
// last factor when it does not, and its own value, 0 or 1, when the list is empty. A negative
// n raises the run-time error.
std::string Decomposer(std::int32_t& n);

} // namespace Fonctions
