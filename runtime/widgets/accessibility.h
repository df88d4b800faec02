#pragma once

// How the program's widgets meet assistive technology, such as a screen reader.
//
// Qt's own accessible interfaces fall short in two places, mended here by a factory that
// Qt asks before its own:
//   - a line edit's text: Qt's interface reports attribute runs of no length, which makes a
//     screen reader drop the last character, and can loop for ever when asked for the word or
//     line at the end of the text. Ours reads the whole text, and answers every query at every
//     offset in a bounded number of steps;
//   - a top-level window made from a plain widget is reported as a filler; ours is a window,
//     named by its caption.

namespace runtime {

// Installs the factory; call it once, after the application object is made.
void installAccessibility();

} // namespace runtime
