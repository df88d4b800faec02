#pragma once

// A text in the units of AT-SPI, whose offsets count characters (code points) where Qt's
// strings count UTF-16 units, and where each of its characters stands when drawn in a font: what
// the number box tells a screen reader (line_edit_accessible.h), which would otherwise read the
// wrong characters after one beyond U+FFFF, and wait seconds for the places of a full box's.

#include "accessibility/span.h"

#include <QFont>
#include <QString>

#include <vector>

namespace accessibility {

// Made once for a text and a font, in one pass over the text, so that converting an offset or
// placing a character then costs the same whatever the text's length. Each grapheme cluster (a
// letter and its combining accents, say) is measured as a whole: its first character is as
// wide as it, the others have no width. The text is taken as laid out from left to right, as
// the numbers that the box is for are. A lone half of a pair counts as a character.
class Characters {
public:
    Characters(const QString& text, const QFont& font);

    bool isFor(const QString& text, const QFont& font) const;

    const QString& text() const { return text_; }
    int count() const { return static_cast<int>(units_.size()) - 1; }

    // The first unit of a character, for 0 <= character <= count(); at count(), the text's
    // length.
    int unitOf(int character) const { return units_[static_cast<std::size_t>(character)]; }
    // The character that a unit belongs to, for 0 <= unit <= the text's length; at the length,
    // count().
    int characterOf(int unit) const;
    Span unitsOf(Span characters) const {
        return {unitOf(characters.start), unitOf(characters.end)};
    }
    Span charactersOf(Span units) const {
        return {characterOf(units.start), characterOf(units.end)};
    }

    // The left edge of a character from the text's start, for 0 <= character <= count(); at
    // count(), the text's width.
    qreal left(int character) const { return lefts_[static_cast<std::size_t>(character)]; }

private:
    bool isPair(int unit) const;

    const QString text_;
    const QFont font_;
    std::vector<int> units_;   // each character's first unit, then the text's length
    std::vector<qreal> lefts_; // each character's left edge, then the text's width
};

// The text without the halves of pairs that stand alone, such as a cut can leave: what is
// inserted is only ever whole characters.
QString wholeCharacters(const QString& text);

} // namespace accessibility
