#include "window/one_line.h"

#include <algorithm>

namespace window {
namespace {

bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029':
        return true;
    default:
        return false;
    }
}

} // namespace

QValidator::State OneLine::validate(QString& text, int& position) const {
    if (std::any_of(text.cbegin(), text.cend(), isLineBreak)) {
        QString mended;
        mended.reserve(text.size());
        int mendedPosition = position;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                if (i < position)
                    --mendedPosition; // two characters before the cursor became one
                continue;             // the LF that follows becomes the space
            }
            mended += isLineBreak(text[i]) ? QChar(u' ') : text[i];
        }
        text = std::move(mended);
        position = mendedPosition;
    }
    if (text.size() > maximumLength) {
        // Never between the two halves of a character beyond the first 65,536.
        text.truncate(text[maximumLength - 1].isHighSurrogate() ? maximumLength - 1
                                                                : maximumLength);
        position = std::min(position, static_cast<int>(text.size()));
        cut_ = true;
    }
    return Acceptable;
}

} // namespace window
