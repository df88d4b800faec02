#pragma once

// The program's computation: the prime factors of a number, and the log of results.

#include "text_box.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Fonctions {

// Lists the prime factors of n, smallest first, each as often as it divides, as trial division
// by 2, 3, 4, ... up to a bound fixed on entry, floor(sqrt(n)) + 1, finds them: a factor that a
// trial divisor found is followed by " ; ", and a factor left over above the bound stands last
// without it. So 2 gives "2 ; ", 3 gives "3", 6 gives "2 ; 3 ; ", 10 gives "2 ; 5", and 0 and 1
// give "". n is left holding 1 when the list ends with " ; ", the last factor when it does not,
// and its own value, 0 or 1, when the list is empty. A negative n raises the run-time error.
std::string Decomposer(std::int32_t& n);

// Puts the line, then CR LF, at the top of the results box, above all that it held.
void AjouterResultat(runtime::TextBox& Result, std::string_view line);

} // namespace Fonctions
