#pragma once

namespace accessibility {

// A part of a text: [start, end), in whichever units the text is counted, as the number box's
// accessible interface hands them on (line_edit_accessible.h).
struct Span {
    int start;
    int end;
};

} // namespace accessibility
