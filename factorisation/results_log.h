#pragma once

// The log of results: the results box, newest line first.

#include "runtime/text_boxes.h"

#include <string_view>

namespace Fonctions {

// Puts the line at the top of the results box, above all that it held, the heading the box
// starts with and whatever the user typed there included.
inline void AjouterResultat(runtime::LogBox& Result, std::string_view line) {
    Result.prependLine(line);
}

} // namespace Fonctions
