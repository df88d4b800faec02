#pragma once

// What assistive technology is told of carets and selections: only the focused widget's. A
// caret elsewhere moves, and a selection there changes, only because text went in before it, as
// in the results log, whose caret keeps its place at the top while each new line goes in there;
// a screen reader follows the focus's caret alone, and would only have more events to queue at
// every change, which under a held key makes it drop the announcement at the end.

namespace accessibility {

// Call it once, after the application object is made.
void reportOnlyFocusedCarets();

} // namespace accessibility
