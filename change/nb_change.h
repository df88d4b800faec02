#pragma once

// What a change of the number box's text does, in plain C++, so that it runs and is tested
// with or without a window: read the text as a number, find the number's prime factors, and
// make the line "<text as typed> => <factor list>" for the top of the results box, with what
// the window says of it. A run-time error abandons the change before any line is made.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace change {

// What the window does of one change.
struct NbChanged {
    std::optional<std::string> line; // for the top of the log; none when the number is refused
    std::string message;             // beside the number box, until the next change
    std::string announcement;        // for assistive technology
};

// For the number box's text, as typed; cutAt when the box cut a text that came in at its
// longest, so many characters.
NbChanged NbChange(std::string_view typed, std::optional<std::size_t> cutAt = std::nullopt);

} // namespace change
