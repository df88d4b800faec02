#include "accessibility/characters.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <unordered_map>

namespace accessibility {

Characters::Characters(const QString& text, const QFont& font)
    : text_(text)
    , font_(font) {
    const int length = static_cast<int>(text.size());
    units_.reserve(text.size() + 1);
    lefts_.reserve(text.size() + 1);
    const QFontMetricsF metrics(font);
    // Each cluster as the box lays it out, measured as a text: a character measured alone, as a
    // QChar, keeps its fractional advance, where a text's advances are rounded when the font
    // engine places glyphs at whole pixels, as DirectWrite does when it hints (a full box of 8s
    // on Windows: 5.98 pixels each alone, 6 in the box). A cluster of one unit is measured once
    // per text: a text repeats a few characters.
    std::unordered_map<char16_t, qreal> advances;
    const auto advanceOf = [&](QChar unit) {
        const auto [known, added] = advances.try_emplace(unit.unicode());
        if (added)
            known->second = metrics.horizontalAdvance(QString(unit));
        return known->second;
    };
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qreal x = 0;
    int clusterEnd = 0;
    for (int unit = 0; unit < length; unit += isPair(unit) ? 2 : 1) {
        units_.push_back(unit);
        lefts_.push_back(x);
        if (unit == clusterEnd) { // a cluster starts: x moves past it
            clusters.setPosition(unit);
            const auto next = clusters.toNextBoundary();
            clusterEnd = next < 0 ? length : static_cast<int>(next);
            x += clusterEnd - unit == 1
                     ? advanceOf(text[unit])
                     : metrics.horizontalAdvance(text.mid(unit, clusterEnd - unit));
        }
    }
    units_.push_back(length);
    lefts_.push_back(x);
}

bool Characters::isFor(const QString& text, const QFont& font) const {
    // The same shared data is the same text, and is the common case: the box hands out its one
    // copy until its text changes. So for the font.
    const bool sameText =
        (text.constData() == text_.constData() && text.size() == text_.size()) || text == text_;
    return sameText && (font.isCopyOf(font_) || font == font_);
}

int Characters::characterOf(int unit) const {
    const auto after = std::upper_bound(units_.cbegin(), units_.cend(), unit);
    return static_cast<int>(after - units_.cbegin()) - 1;
}

bool Characters::isPair(int unit) const {
    return text_[unit].isHighSurrogate() && unit + 1 < text_.size() &&
           text_[unit + 1].isLowSurrogate();
}

// Qt's AT-SPI bridge (6.4, and its later sources alike) cuts the text of an InsertText call to
// the call's length, a count of characters, taken as UTF-16 units, which can leave the first
// half of a character beyond the first 65,536 at the end. To see it: InsertText(0, "😀", 1)
// over AT-SPI.
QString wholeCharacters(const QString& text) {
    QString whole;
    whole.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            whole.append(text[i]).append(text[i + 1]);
            ++i;
        } else if (!text[i].isSurrogate()) {
            whole.append(text[i]);
        }
    }
    return whole;
}

} // namespace accessibility
