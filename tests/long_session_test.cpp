// A day's typing in one go: a million changes of the number box of the real window, valid,
// negative, too large and odd texts mixed, then the whole results box checked line by line.

#include "factorisation/notation.h"
#include "tests/form1_driver.h"
#include "tests/literal_decomposer.h"

#include <random>

class LongSessionTest : public QObject {
    Q_OBJECT

private slots:
    void aMillionChangesKeepEveryLine();
};

namespace {

struct Change {
    QString typed;
    std::optional<std::string> line; // none when the number is refused
};

// The next text typed, never the one already in the box, so that each is a change.
Change nextChange(std::mt19937& random) {
    const auto pick = std::uniform_int_distribution<int>(0, 99)(random);
    const auto number = std::uniform_int_distribution<std::int32_t>(0, 999'999)(random);
    const auto text = std::to_string(number);
    const auto lineFor = [](const std::string& typed, std::int32_t n) {
        return typed + std::string(Fonctions::arrow) + literalDecomposer(n);
    };
    if (pick < 70)
        return {QString::fromStdString(text), lineFor(text, number)};
    if (pick < 80)
        return {QString::fromStdString("-" + text + "1"), std::nullopt};
    if (pick < 85)
        return {QString::fromStdString("2147483648" + text), std::nullopt};
    if (pick < 90)
        return {QString::fromStdString(" " + text + " kg\t"),
                lineFor(" " + text + " kg\t", number)};
    if (pick < 95) {
        const std::string withSpaces = "1\u00A0" + std::string(6 - text.size(), '0') + text;
        return {QString::fromStdString(withSpaces), lineFor(withSpaces, 1'000'000 + number)};
    }
    const std::string odd = "x\x01" + text;
    return {QString::fromStdString(odd), lineFor(odd, 0)};
}

} // namespace

void LongSessionTest::aMillionChangesKeepEveryLine() {
    Form1Driver window;
    QVERIFY(window.isActive());
    QLineEdit* const nb = window.nb();

    std::mt19937 random(5);
    std::vector<std::string> lines; // oldest first
    for (int change = 0; change < 1'000'000; ++change) {
        auto [typed, line] = nextChange(random);
        if (typed == nb->text())
            continue;
        nb->setText(typed);
        if (line)
            lines.push_back(std::move(*line));
        if (change % 1000 == 0)
            QApplication::processEvents();
    }

    const QStringList actual = window.results();
    const QStringList expected =
        Form1Driver::logOf(std::deque<std::string>(lines.rbegin(), lines.rend()));
    QCOMPARE(actual.size(), expected.size());
    QVERIFY(actual == expected);
    QVERIFY(lines.size() > 700'000);
}

QTEST_MAIN(LongSessionTest)
#include "long_session_test.moc"
