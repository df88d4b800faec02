#pragma once

// What the number box holds: one line of at most 32,767 characters, a line edit's usual limit.
// Whatever brings text in, typing, a paste, a drop, an input method or assistive technology:
//   - each line break becomes one space: CR LF, CR, LF, VT, FF, NEL (U+0085), the line and
//     paragraph separators (U+2028, U+2029), and the two noncharacters that Qt's text documents
//     take for the beginning and the end of a frame (U+FDD0, U+FDD1), where they break a line
//     as a paragraph separator does; so that every change puts exactly one line in the log;
//   - a longer text is cut at the limit, never between the two halves of a character beyond the
//     first 65,536, so that no paste can make the window lay out, and the log keep, a line of a
//     million characters; and the box says so, for the change that follows (textCut()).
// A text mended so cannot be undone in the box: the toolkit clears the box's history when a
// validator rewrites its text.
//
// The box itself takes in at most takenAtOnce characters of what comes in, so that neither it
// nor its history, nor what it tells assistive technology, ever holds the 50 MB of a giant
// paste.

#include <QString>
#include <QValidator>

class QLineEdit;

namespace window {

class OneLine final : public QValidator {
    Q_OBJECT

public:
    static constexpr qsizetype maximumLength = 32767;
    // Mending makes at most two characters one (CR LF), and the box holds at most maximumLength
    // around the place a text goes in: of a longer text, what is left out lies beyond the limit
    // once mended, and the box ends as it would have with the whole of it.
    static constexpr qsizetype takenAtOnce = 3 * maximumLength + 1;

    // Makes itself the box's validator.
    explicit OneLine(QLineEdit* box);

    State validate(QString& text, int& position) const override;

    // Whether the box takes the character for a line break: it holds a space in its place.
    static bool breaksALine(QChar c);

signals:
    // Emitted as validate() cuts a text: the change that Qt makes of it follows at once.
    void textCut() const;
};

} // namespace window
