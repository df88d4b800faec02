#pragma once

namespace accessibility {

// A part of a text: [start, end), in whichever units the text is counted.
struct Span {
    int start;
    int end;
};

} // namespace accessibility
