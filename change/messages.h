#pragma once

// All that the program says to the person at the keyboard about a change, in French: why a
// number was refused, that a text was cut, and a result as it is said aloud to a screen
// reader's user.
//
// A result said aloud is the number decomposed, then its prime factors as a product, where the
// log's line has its own notation ("360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; "), which a voice reads as
// "égal supérieur" and "point virgule":
//   360 égale 2 fois 2 fois 2 fois 3 fois 3 fois 5
//   97 est un nombre premier
//   1 n'a pas de facteur premier
//   0 n'a pas de décomposition en facteurs premiers
// The number is the whole number decomposed, in plain digits, which a voice reads as one
// number: not the text as typed, whose blanks, units, fraction or length ("1 000 000",
// "15 kg", "2,5", a cut text) say nothing of the product, or something false ("2,5 égale 3").

#include "factorisation/factors.h"
#include "runtime/runtime_error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace change {

// Why a change put no line in the log, from the run-time error that stopped it.
std::string_view refusal(runtime::RuntimeError::Kind kind);

// That the number box's text was cut at its longest, so many characters.
std::string textCut(std::size_t longest);

std::string spokenResult(std::int32_t number, const Fonctions::Factors& factors);

// A result said after the message that stands beside the number box.
std::string spokenAfter(std::string_view message, std::string_view result);

} // namespace change
