#pragma once

// The window's reaction to every change of the number box's text: read it as a number, find
// the number's prime factors, and put "<text as typed> => <factor list>" at the top of the
// results box. A run-time error abandons it before the results box is touched.

#include "factorisation/factors.h"
#include "runtime/text_boxes.h"

#include <cstdint>

namespace change {

// What a change did: the number it read from Nb's text, and that number's factors, which the
// line it put at the top of Result lists.
struct NbChanged {
    std::int32_t number = 0;
    Fonctions::Factors factors;
};

NbChanged NbChange(const runtime::TextBox& Nb, runtime::LogBox& Result);

} // namespace change
