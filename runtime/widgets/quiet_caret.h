#pragma once

// What assistive technology is told of carets: only the focused widget's moves. A caret
// elsewhere moves only because text went in before it, as in the results log, whose caret each
// new line at the top pushes down; a screen reader follows the focus's caret alone, and would
// only have one more event to queue at every change, which under a held key makes it drop the
// announcement at the end.

namespace runtime {

// Call it once, after the application object is made.
void reportOnlyFocusedCarets();

} // namespace runtime
