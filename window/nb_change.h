#pragma once

// The window's reaction to every change of the number box's text: read it as a number, list
// the number's prime factors, and put "<text as typed> => <factor list>" at the top of the
// results box. A run-time error abandons it before the results box is touched.

#include "text_box.h"

#include <string>

// Returns the line it put at the top of Result.
std::string NbChange(const runtime::TextBox& Nb, runtime::TextBox& Result);
