#pragma once

// A result as it is said aloud, in French, to a screen reader's user: the number decomposed,
// then its prime factors as a product, where the log's line has its own notation
// ("360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; "), which a voice reads as "égal supérieur" and
// "point virgule":
//   360 égale 2 fois 2 fois 2 fois 3 fois 3 fois 5
//   97 est un nombre premier
//   1 n'a pas de facteur premier
//   0 n'a pas de décomposition en facteurs premiers
// The number is the whole number decomposed, in plain digits, which a voice reads as one
// number: not the text as typed, whose blanks, units, fraction or length ("1 000 000",
// "15 kg", "2,5", a cut text) say nothing of the product, or something false ("2,5 égale 3").

#include <cstdint>
#include <string>
#include <string_view>

// factors: Decomposer's list for number, factors separated by " ; ".
std::string spokenResult(std::int32_t number, std::string_view factors);
