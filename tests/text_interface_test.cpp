// How assistive technology's offsets meet the number box's text, with no window: the characters
// that AT-SPI counts (code points) against Qt's UTF-16 units, where each one stands, and the
// parts of the text between boundaries, at every kind of offset, the ends and beyond included.

#include "accessibility/characters.h"
#include "accessibility/text_parts.h"

#include <QFontMetricsF>
#include <QTest>

#include <utility>

using accessibility::Characters;
using accessibility::Span;
using accessibility::TextParts;
using Pair = std::pair<int, int>;

namespace {

// Turns a Span into a type that QCOMPARE can compare, both ends at once.
Pair pair(Span span) {
    return {span.start, span.end};
}

} // namespace

// Qt Test runs a slot once for every row that the slot of the same name ending in _data adds. The
// first four tests are about Characters and wholeCharacters, the last about TextParts.
class TextInterfaceTest : public QObject {
    Q_OBJECT

private slots:
    void charactersCountCodePoints_data();
    void charactersCountCodePoints();
    void aClusterIsAsWideAsItsFirstCharacter();
    void charactersStandWhereTheTextIsDrawn_data();
    void charactersStandWhereTheTextIsDrawn();
    void onlyWholeCharactersAreKept_data();
    void onlyWholeCharactersAreKept();
    void partsLieBetweenBoundaries_data();
    void partsLieBetweenBoundaries();
};

void TextInterfaceTest::charactersCountCodePoints_data() {
    QTest::addColumn<QString>("text");
    // The list is one longer than the number of characters, so an empty text still has the entry
    // 0.
    QTest::addColumn<QList<int>>("units"); // each character's first unit, then the length
    QTest::newRow("empty") << "" << QList<int>{0};
    QTest::newRow("digits") << "15" << QList<int>{0, 1, 2};
    // \U takes exactly eight hexadecimal digits, so the final 2 is a character of its own. The
    // pair fills units 1 and 2, and the 2 stands at unit 3.
    QTest::newRow("a pair") << "1\U0001F6002" << QList<int>{0, 1, 3, 4};
    QTest::newRow("a pair at the end") << "15 \U0001F600" << QList<int>{0, 1, 2, 3, 5};
    QTest::newRow("two pairs") << "\U0001D7CE\U0001D7CF" << QList<int>{0, 2, 4};
    QTest::newRow("a combining accent, a character of its own")
        << "e\u0301x" << QList<int>{0, 1, 2, 3};
    // Half a pair cannot be written as an escape in a literal, so it is put in as a QChar. It
    // counts as one character of one unit.
    QTest::newRow("a lone high half")
        << QStringLiteral("1") + QChar(0xD83D) + QStringLiteral("2") << QList<int>{0, 1, 2, 3};
    QTest::newRow("a lone low half") << QString(QChar(0xDE00)) << QList<int>{0, 1};
}

// Both ways, at every character and every unit: a unit inside a pair belongs to the pair.
void TextInterfaceTest::charactersCountCodePoints() {
    QFETCH(QString, text);
    QFETCH(QList<int>, units);
    const Characters characters(text, QFont());
    QCOMPARE(characters.count(), units.size() - 1);
    // The loop goes one past the last character, so the end of the text is converted both ways
    // too: count() against the length in units.
    for (int character = 0; character < units.size(); ++character) {
        QCOMPARE(characters.unitOf(character), units[character]);
        QCOMPARE(characters.characterOf(units[character]), character);
    }
    for (int unit = 0; unit <= text.size(); ++unit) {
        const int character = characters.characterOf(unit);
        // In "1\U0001F6002", unit 2 is the second half of the pair and must give character 1, as 1
        // <= 2 < 3. At the end of the text there is no next entry, so the test for count() has to
        // come before units[character + 1] is read.
        QVERIFY2(units[character] <= unit &&
                     (character == characters.count() || unit < units[character + 1]),
                 qPrintable(QStringLiteral("unit %1 in character %2").arg(unit).arg(character)));
    }
    QCOMPARE(pair(characters.unitsOf({0, characters.count()})), Pair(0, int(text.size())));
    QCOMPARE(pair(characters.charactersOf({0, int(text.size())})), Pair(0, characters.count()));
}

void TextInterfaceTest::aClusterIsAsWideAsItsFirstCharacter() {
    const QString text = QStringLiteral("e\u0301x");
    const QFont font;
    const Characters characters(text, font);
    const QFontMetricsF metrics(font);
    QCOMPARE(characters.left(0), 0.0);
    // left(1) is where the accent starts, yet it already lies past the letter and accent measured
    // together.
    QCOMPARE(characters.left(1), metrics.horizontalAdvance(text.left(2)));
    QCOMPARE(characters.left(2), characters.left(1)); // the accent takes no room of its own
    QCOMPARE(characters.left(3),
             characters.left(2) + metrics.horizontalAdvance(QStringLiteral("x")));
}

void TextInterfaceTest::charactersStandWhereTheTextIsDrawn_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("digits and blanks") << "12 345 kg";
    QTest::newRow("a pair") << "1\U0001D7CE2";
}

// Side by side, left to right, and together as wide as the text drawn at once.
void TextInterfaceTest::charactersStandWhereTheTextIsDrawn() {
    QFETCH(QString, text);
    const QFont font;
    const Characters characters(text, font);
    // character + 1 reaches count(), whose left edge is the right end of the text.
    for (int character = 0; character < characters.count(); ++character)
        QVERIFY(characters.left(character) <= characters.left(character + 1));
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    // Less than one pixel apart rather than equal: widths measured piece by piece need not add up
    // exactly to the width of the text measured at once, because of kerning for example.
    QVERIFY2(qAbs(characters.left(characters.count()) - width) < 1,
             qPrintable(QStringLiteral("%1 wide, drawn %2")
                            .arg(characters.left(characters.count()))
                            .arg(width)));
}

void TextInterfaceTest::onlyWholeCharactersAreKept_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("whole");
    const QString high(QChar(0xD83D));
    const QString low(QChar(0xDE00));
    QTest::newRow("plain") << "15 kg"
                           << "15 kg";
    QTest::newRow("a pair") << "1\U0001F600"
                            << "1\U0001F600";
    QTest::newRow("a high half cut off at the end") << "3" + high << "3";
    QTest::newRow("a low half at the start") << low + QStringLiteral("7") << QStringLiteral("7");
    // A low half followed by a high one does not make a pair, so both are dropped and nothing is
    // left.
    QTest::newRow("two halves the wrong way round") << low + high << "";
}

void TextInterfaceTest::onlyWholeCharactersAreKept() {
    QFETCH(QString, text);
    QFETCH(QString, whole);
    QCOMPARE(accessibility::wholeCharacters(text), whole);
}

// Each row gives the part that holds the offset, then its neighbours on either side. Where there
// is no neighbour, the expected span is empty and lies at that end of the text: (0, 0) before the
// first part, (9, 9) after the last one of a text of 9 units.
void TextInterfaceTest::partsLieBetweenBoundaries_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Pair>("at");
    QTest::addColumn<Pair>("before");
    QTest::addColumn<Pair>("after");
    const QString number = QStringLiteral("12 345 kg"); // 9 units
    const int word = QAccessible::WordBoundary;
    const int character = QAccessible::CharBoundary;
    // The blanks between words are parts too. Offset 4 lies in "345", units 3 to 6, and its
    // neighbours are the blanks at 2 and 6, not "12" and "kg".
    QTest::newRow("a word") << number << word << 4 << Pair(3, 6) << Pair(2, 3) << Pair(6, 7);
    QTest::newRow("the first word")
        << number << word << 0 << Pair(0, 2) << Pair(0, 0) << Pair(2, 3);
    // An offset below zero counts as 0, so this row expects the same as the one above.
    QTest::newRow("a word at -1") << number << word << -1 << Pair(0, 2) << Pair(0, 0) << Pair(2, 3);
    // The end of the text still belongs to the last word: offset 9 gives "kg", and so does 10 in
    // the next row.
    QTest::newRow("a word at the end")
        << number << word << 9 << Pair(7, 9) << Pair(6, 7) << Pair(9, 9);
    QTest::newRow("a word beyond the end")
        << number << word << 10 << Pair(7, 9) << Pair(6, 7) << Pair(9, 9);
    QTest::newRow("a character") << number << character << 1 << Pair(1, 2) << Pair(0, 1)
                                 << Pair(2, 3);
    QTest::newRow("a character at -1")
        << number << character << -1 << Pair(0, 1) << Pair(0, 0) << Pair(1, 2);
    // Unlike a word, a character at the end is empty, and the one before it is the last character,
    // the "g" at 8.
    QTest::newRow("no character at the end")
        << number << character << 9 << Pair(9, 9) << Pair(8, 9) << Pair(9, 9);
    QTest::newRow("no character beyond the end")
        << number << character << 10 << Pair(9, 9) << Pair(8, 9) << Pair(9, 9);
    // Offset 2 falls between the two halves, and the part widens to the whole pair, units 1 to 3.
    QTest::newRow("a pair, from either half")
        << "1\U0001F6002" << character << 2 << Pair(1, 3) << Pair(0, 1) << Pair(3, 4);
    // Here the accent goes with its letter, whereas Characters counts it as a character of its
    // own.
    QTest::newRow("a letter and its accent, one grapheme")
        << "e\u0301x" << character << 0 << Pair(0, 2) << Pair(0, 0) << Pair(2, 3);
    // A sentence keeps the blank that follows it: "12. " is 0 to 4, "34! " is 4 to 8, and "56" is
    // the rest.
    QTest::newRow("a sentence") << "12. 34! 56" << int(QAccessible::SentenceBoundary) << 5
                                << Pair(4, 8) << Pair(0, 4) << Pair(8, 10);
    QTest::newRow("the line is the whole text")
        << number << int(QAccessible::LineBoundary) << 4 << Pair(0, 9) << Pair(0, 0) << Pair(9, 9);
    QTest::newRow("so is the paragraph") << number << int(QAccessible::ParagraphBoundary) << 10
                                         << Pair(0, 9) << Pair(0, 0) << Pair(9, 9);
    QTest::newRow("an empty text") << "" << word << 0 << Pair(0, 0) << Pair(0, 0) << Pair(0, 0);
    QTest::newRow("no character in an empty text")
        << "" << character << 1 << Pair(0, 0) << Pair(0, 0) << Pair(0, 0);
}

void TextInterfaceTest::partsLieBetweenBoundaries() {
    QFETCH(QString, text);
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(Pair, at);
    QFETCH(Pair, before);
    QFETCH(Pair, after);
    // The column holds the boundary as an int, so it is cast back to Qt's type here.
    const auto kind = static_cast<QAccessible::TextBoundaryType>(boundary);
    QCOMPARE(pair(TextParts(text, kind).at(offset)), at);
    QCOMPARE(pair(TextParts(text, kind).before(offset)), before);
    QCOMPARE(pair(TextParts(text, kind).after(offset)), after);
}

// Measuring text with QFontMetricsF needs a GUI application object, which QTEST_MAIN makes before
// the slots run.
QTEST_MAIN(TextInterfaceTest)
#include "text_interface_test.moc"
