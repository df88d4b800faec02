#pragma once

// The log's notation of a result: the text as typed, the arrow, and the factor list, in which
// each factor that a trial divisor found is followed by the separator and the factor left over
// above the bound stands last without it. So 2 gives "2 ; ", 3 gives "3", 6 gives "2 ; 3 ; ",
// 10 gives "2 ; 5", and 0 and 1 give nothing: the line for "15" is "15 => 3 ; 5".

#include "factorisation/factors.h"

#include <string>
#include <string_view>

namespace Fonctions {

// Between the text as typed and its factor list.
inline constexpr std::string_view arrow = " => ";

// After each factor that a trial divisor found.
inline constexpr std::string_view separator = " ; ";

std::string factorList(const Factors& factors);

std::string resultLine(std::string_view typed, const Factors& factors);

} // namespace Fonctions
