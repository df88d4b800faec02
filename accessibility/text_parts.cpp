#include "accessibility/text_parts.h"

#include <algorithm>

namespace accessibility {
namespace {

QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

} // namespace

TextParts::TextParts(const QString& text, QAccessible::TextBoundaryType boundary)
    : text_(text)
    , whole_(boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
             boundary == QAccessible::NoBoundary)
    , character_(boundary == QAccessible::CharBoundary)
    , finder_(finderType(boundary), text) {}

Span TextParts::at(int offset) {
    const int length = static_cast<int>(text_.size());
    if (whole_)
        return {0, length};
    offset = std::clamp(offset, 0, length);
    if (offset == length)
        return {character_ ? length : previous(length), length};
    const int start = boundaryAtOrBefore(offset);
    return {start, next(start)};
}

Span TextParts::before(int offset) {
    const Span current = at(offset);
    if (current.start == 0)
        return {0, 0};
    return {previous(current.start), current.start};
}

Span TextParts::after(int offset) {
    const int length = static_cast<int>(text_.size());
    const Span current = at(offset);
    if (current.end == length)
        return {length, length};
    return {current.end, next(current.end)};
}

int TextParts::boundaryAtOrBefore(int offset) {
    finder_.setPosition(offset);
    return finder_.isAtBoundary() ? offset : previous(offset);
}

int TextParts::previous(int offset) {
    finder_.setPosition(offset);
    return std::max(static_cast<int>(finder_.toPreviousBoundary()), 0);
}

int TextParts::next(int offset) {
    finder_.setPosition(offset);
    const auto boundary = finder_.toNextBoundary();
    return boundary < 0 ? static_cast<int>(text_.size()) : static_cast<int>(boundary);
}

} // namespace accessibility
