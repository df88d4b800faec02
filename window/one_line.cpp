#include "window/one_line.h"

#include <QLineEdit>

#include <algorithm>

namespace window {

OneLine::OneLine(QLineEdit* box)
    : QValidator(box) {
    box->setValidator(this);
    // The box takes in at most so much of a text that comes in, and this validator cuts what
    // it then holds: at the box's usual limit, 32,767, the box would cut first, and silently.
    box->setMaxLength(static_cast<int>(takenAtOnce));
}

bool OneLine::breaksALine(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029':
    case u'\uFDD0':
    case u'\uFDD1':
        return true;
    default:
        return false;
    }
}

QValidator::State OneLine::validate(QString& text, int& position) const {
    if (std::any_of(text.cbegin(), text.cend(), breaksALine)) {
        QString mended;
        mended.reserve(text.size());
        int mendedPosition = position;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                if (i < position)
                    --mendedPosition; // two characters before the cursor became one
                continue;             // the LF that follows becomes the space
            }
            mended += breaksALine(text[i]) ? QChar(u' ') : text[i];
        }
        text = std::move(mended);
        position = mendedPosition;
    }
    if (text.size() > maximumLength) {
        // Never between the two halves of a character beyond the first 65,536.
        text.truncate(text[maximumLength - 1].isHighSurrogate() ? maximumLength - 1
                                                                : maximumLength);
        position = std::min(position, static_cast<int>(text.size()));
        emit textCut();
    }
    return Acceptable;
}

} // namespace window
