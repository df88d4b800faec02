#pragma once

// What the number box holds: one line of at most 32,767 characters, a line edit's usual limit.
// Whatever brings text in, typing, a paste, a drop or an input method:
//   - each line break becomes one space: CR LF, CR, LF, VT, FF, NEL (U+0085) and the line and
//     paragraph separators (U+2028, U+2029), so that every change puts exactly one line in the
//     log;
//   - a longer text is cut at the limit, so that no paste can make the window lay out, and the
//     log keep, a line of a million characters.
// A text mended so cannot be undone in the box: the toolkit clears the box's history when a
// validator rewrites its text.

#include <QString>
#include <QValidator>

#include <utility>

namespace window {

class OneLine final : public QValidator {
    Q_OBJECT

public:
    static constexpr qsizetype maximumLength = 32767;

    using QValidator::QValidator;

    State validate(QString& text, int& position) const override;

    // Whether a text has been cut since the last call.
    bool takeCut() { return std::exchange(cut_, false); }

private:
    mutable bool cut_ = false; // validate() is const; the cut is news for the change it makes
};

} // namespace window
