#pragma once

// Where a line's characters, words and sentences begin and end, as assistive technology asks
// for them of the number box (line_edit_accessible.h): in a bounded number of steps, where Qt's
// own search could loop for ever at the end of the text, and hang the screen reader with it.

#include "accessibility/span.h"

#include <QAccessible>
#include <QString>
#include <QTextBoundaryFinder>

namespace accessibility {

// A text's parts between two boundaries of the given kind, in UTF-16 units: the part that
// holds an offset, or at the end of the text the last part, but for a character, of which
// there is none there; the part before it; the part after it. Offsets outside the text are
// taken at its nearer end. A line edit holds one line, so a line, a paragraph or no boundary at
// all are the whole text. Each is found in a fixed number of steps, none of which can fail to
// move.
class TextParts {
public:
    TextParts(const QString& text, QAccessible::TextBoundaryType boundary);

    Span at(int offset);
    Span before(int offset);
    Span after(int offset);

private:
    int boundaryAtOrBefore(int offset);
    int previous(int offset);
    int next(int offset);

    const QString text_;
    const bool whole_;
    const bool character_;
    QTextBoundaryFinder finder_;
};

} // namespace accessibility
