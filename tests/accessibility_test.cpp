// The window as assistive technology meets it: what it announces, and what it answers about
// the number box and itself. The announcements are caught as the announcer speaks them; how
// they reach a screen reader is checked over AT-SPI, by atspi_listener.py. How the number box's
// characters and their parts are counted, without a window, is text_interface_test.cpp's.

#include "accessibility/announcer.h"
#include "change/messages.h"
#include "tests/form1_driver.h"
#include "window/one_line.h"

#include <QAccessible>
#include <QSignalSpy>

#include <cmath>
#include <vector>

namespace {

// How a number's result is said, as messages_test.cpp pins it.
QString resultSaid(std::int32_t number) {
    return QString::fromStdString(change::spokenResult(number, Fonctions::Decomposer(number)));
}

// A text's characters as AT-SPI counts them: code points.
QList<uint> characters(const QString& text) {
    return text.toUcs4();
}
QString charactersOf(const QString& text, int start, int end) {
    const QList<uint> all = characters(text);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(all.constData()) + start,
                             end - start);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachChangeIsAnnouncedOnceTheTypingPauses();
    void aRefusedNumberIsAnnouncedWithItsReason();
    void aCutTextIsAnnouncedWithItsFactors();

    void theWindowIsAWindowNamedByItsCaption();
    void nbIsReadWhole();
    void nbAnswersEveryTextQuery_data();
    void nbAnswersEveryTextQuery();
    void nbCanBeEditedThroughItsInterface();

    void theContextMenusKeepQtsInterfaces_data();
    void theContextMenusKeepQtsInterfaces();
    void nothingFollowsTheLastCharacter_data();
    void nothingFollowsTheLastCharacter();
    void anOffsetOutOfRangeNeverWipesTheText_data();
    void anOffsetOutOfRangeNeverWipesTheText();
    void anEditThatChangesNothingIsNoChange_data();
    void anEditThatChangesNothingIsNoChange();
    void nbCountsCharactersAsAtSpiDoes();
    void noEditSplitsACharacter_data();
    void noEditSplitsACharacter();
    void nbPlacesEachCharacterWhereItIsDrawn_data();
    void nbPlacesEachCharacterWhereItIsDrawn();

private:
    QAccessibleInterface* nbInterface() const {
        return QAccessible::queryAccessibleInterface(driver->nb());
    }
    // What was announced since the last call.
    QStringList announcements() {
        QStringList messages;
        for (const QList<QVariant>& spoken : *announced)
            messages << spoken.first().toString();
        announced->clear();
        return messages;
    }
    // Waits for the announcement that the changes so far make once the typing pauses.
    QStringList heard() {
        if (announced->isEmpty())
            (void)announced->wait(5000);
        return announcements();
    }
    // What is announced once the typing has paused, where nothing should be: the one wait for
    // time, since it is the absence of an event that is waited for.
    QStringList heardAfterThePause() {
        QTest::qWait(static_cast<int>(pause.count()) * 4);
        return announcements();
    }

    // Shorter than a person's, so that the tests do not wait for it; long enough that each
    // test's keys, sent at once, come within it.
    static constexpr std::chrono::milliseconds pause{50};

    std::unique_ptr<Form1Driver> driver;
    std::unique_ptr<QSignalSpy> announced;
};

void AccessibilityTest::initTestCase() {
    Form1Driver::setUpOnce();
    // Qt's bridge to the platform's assistive technology runs on the X server with the
    // accessibility bus, where the test asks for it, not on the offscreen platform, which has
    // none. The bridge comes up through the event loop.
    const bool asked = qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    const bool bridged = asked && QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    qInfo("Accessibility tests on the %s platform, bridge %s",
          qPrintable(QGuiApplication::platformName()), bridged ? "on" : "off");
    if (asked)
        QVERIFY2(bridged, "no accessibility bridge came up");
}

void AccessibilityTest::init() {
    driver = std::make_unique<Form1Driver>();
    QVERIFY2(driver->isActive(), qPrintable(QGuiApplication::platformName()));
    auto* const announcer = driver->window->findChild<accessibility::Announcer*>();
    announcer->setPause(pause);
    announced = std::make_unique<QSignalSpy>(announcer, &accessibility::Announcer::spoken);
}

void AccessibilityTest::cleanup() {
    announced.reset();
    driver.reset();
}

void AccessibilityTest::eachChangeIsAnnouncedOnceTheTypingPauses() {
    QTest::keyClick(driver->nb(), Qt::Key_End);
    QTest::keyClicks(driver->nb(), "7");
    QCOMPARE(announcements(), QStringList()); // not before the pause
    QCOMPARE(heard(), QStringList{resultSaid(157)});

    QTest::keyClicks(driver->nb(), "00"); // faster than the pause: only the last is heard
    QCOMPARE(heard(), QStringList{resultSaid(15700)});
    QCOMPARE(heardAfterThePause(), QStringList());
}

void AccessibilityTest::aRefusedNumberIsAnnouncedWithItsReason() {
    QTest::keyClick(driver->nb(), Qt::Key_Home);
    QTest::keyClick(driver->nb(), Qt::Key_Minus);
    const QStringList announced = heard();
    const QString reason = QString::fromStdString(
        std::string(change::refusal(runtime::RuntimeError::Kind::NegativeArgument)));
    QCOMPARE(announced, QStringList{reason});
    QCOMPARE(driver->erreur()->text(), reason);
    // Heard once, in the announcement: a description that changed would be read out too.
    QCOMPARE(nbInterface()->text(QAccessible::Description), QString());
}

void AccessibilityTest::aCutTextIsAnnouncedWithItsFactors() {
    driver->pasteIntoNb(QStringLiteral("12") + QString(40'000, QLatin1Char(' ')));
    const std::string expected =
        change::spokenAfter(change::textCut(window::OneLine::maximumLength),
                            change::spokenResult(12, Fonctions::Decomposer(12)));
    QCOMPARE(heard(), QStringList{QString::fromStdString(expected)});
}

void AccessibilityTest::theWindowIsAWindowNamedByItsCaption() {
    QAccessibleInterface* const window =
        QAccessible::queryAccessibleInterface(driver->window.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), driver->window->windowTitle());
    QCOMPARE(nbInterface()->parent()->object(), driver->window.get());
}

void AccessibilityTest::nbIsReadWhole() {
    QAccessibleInterface* const nb = nbInterface();
    QCOMPARE(nb->role(), QAccessible::EditableText);
    QCOMPARE(nb->text(QAccessible::Name), QStringLiteral("Nombre à décomposer"));
    QCOMPARE(nb->text(QAccessible::Value), QStringLiteral("15"));
    QVERIFY(nb->state().editable);
    QAccessibleTextInterface* const text = nb->textInterface();
    QCOMPARE(text->characterCount(), 2);
    QCOMPARE(text->text(0, 2), QStringLiteral("15"));
    QCOMPARE(text->text(0, -1), QStringLiteral("15"));
    for (int offset = 0; offset <= 2; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 2)); // one run, over every character
    }
}

void AccessibilityTest::nbAnswersEveryTextQuery_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one digit") << "7";
    QTest::newRow("words and blanks") << "  1 000 000  kg ";
    QTest::newRow("sentences") << "12. 34! 56";
    QTest::newRow("beyond the first 65,536 characters") << "1\U0001D7CE2";
}

// At every offset, the ends included and one beyond either, for every kind of boundary: each
// query returns, at once, a part of the text that its offsets name, in order and in range.
void AccessibilityTest::nbAnswersEveryTextQuery() {
    QFETCH(QString, text);
    driver->pasteIntoNb(text);
    QAccessibleTextInterface* const box = nbInterface()->textInterface();
    const int length = static_cast<int>(characters(text).size());
    QCOMPARE(box->characterCount(), length);

    using Query =
        QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    for (const Query query :
         {&QAccessibleTextInterface::textBeforeOffset, &QAccessibleTextInterface::textAtOffset,
          &QAccessibleTextInterface::textAfterOffset})
        for (const auto boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary})
            for (int offset = -1; offset <= length + 1; ++offset) {
                int start = -2;
                int end = -2;
                const QString part = (box->*query)(offset, boundary, &start, &end);
                const QString where = QStringLiteral("boundary %1, offset %2: [%3, %4) \"%5\"")
                                          .arg(boundary)
                                          .arg(offset)
                                          .arg(start)
                                          .arg(end)
                                          .arg(part);
                QVERIFY2(0 <= start && start <= end && end <= length, qPrintable(where));
                QVERIFY2(part == charactersOf(text, start, end), qPrintable(where));
            }

    // Where the text has any, the line at its end is all of it, and so is the last word here.
    int start = -2;
    int end = -2;
    QCOMPARE(box->textAtOffset(length, QAccessible::LineBoundary, &start, &end), text);
    if (length > 0) {
        const QString lastCharacter =
            box->textAtOffset(length - 1, QAccessible::CharBoundary, &start, &end);
        QCOMPARE(end, length);
        QVERIFY(text.endsWith(lastCharacter));
    }
}

void AccessibilityTest::nbCanBeEditedThroughItsInterface() {
    QAccessibleEditableTextInterface* const box = nbInterface()->editableTextInterface();
    box->insertText(2, QStringLiteral("0"));
    QCOMPARE(driver->nb()->text(), QStringLiteral("150"));
    box->replaceText(0, 1, QStringLiteral("2\n"));
    QCOMPARE(driver->nb()->text(), QStringLiteral("2 50"));
    box->deleteText(1, 2);
    QCOMPARE(driver->nb()->text(), QStringLiteral("250"));
    QCOMPARE(driver->results(),
             Form1Driver::logOf({"250 => 2 ; 5 ; 5 ; 5 ; ", "2 50 => 2 ; 5 ; 5 ; 5 ; ",
                                 "150 => 2 ; 3 ; 5 ; 5 ; "}));
}

void AccessibilityTest::theContextMenusKeepQtsInterfaces_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("Nb") << "Nb";
    QTest::newRow("Result") << "Result";
}

// The Menu key in the box opens its menu, read as a screen reader reads it: a popup menu whose
// children are its items, named without mnemonics and shortcuts.
void AccessibilityTest::theContextMenusKeepQtsInterfaces() {
    QFETCH(QString, box);
    auto* const widget = driver->window->findChild<QWidget*>(box);
    widget->setFocus();
    QAccessible::Role role = QAccessible::NoRole;
    const QStringList items =
        Form1Driver::readContextMenu(widget, QContextMenuEvent::Keyboard, [&role](QMenu* menu) {
            QAccessibleInterface* const read = QAccessible::queryAccessibleInterface(menu);
            role = read->role();
            QStringList names;
            for (int i = 0; i < read->childCount(); ++i)
                if (const QString name = read->child(i)->text(QAccessible::Name); !name.isEmpty())
                    names << name.section(u'\t', 0, 0);
            return names;
        });
    QCOMPARE(role, QAccessible::PopupMenu);
    const QStringList french = Form1Driver::frenchEditItems();
    QVERIFY2(items.mid(0, french.size()) == french, qPrintable(items.join(u", ")));
}

void AccessibilityTest::nothingFollowsTheLastCharacter_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("42") << "42";
    QTest::newRow("beyond the first 65,536 characters") << "15 \U0001F600";
}

// The character at the end, where the cursor stands after End, is none; the one before it is
// the last.
void AccessibilityTest::nothingFollowsTheLastCharacter() {
    QFETCH(QString, text);
    driver->pasteIntoNb(text);
    QAccessibleTextInterface* const box = nbInterface()->textInterface();
    const int length = box->characterCount();
    int start = -2;
    int end = -2;
    QCOMPARE(box->textAtOffset(length, QAccessible::CharBoundary, &start, &end), QString());
    QCOMPARE(std::pair(start, end), std::pair(length, length));
    QCOMPARE(box->textAfterOffset(length, QAccessible::CharBoundary, &start, &end), QString());
    if (length > 0) {
        const QString last = charactersOf(text, length - 1, length);
        QCOMPARE(box->textBeforeOffset(length, QAccessible::CharBoundary, &start, &end), last);
        QCOMPARE(std::pair(start, end), std::pair(length - 1, length));
        QCOMPARE(box->textAtOffset(length - 1, QAccessible::CharBoundary, &start, &end), last);
    }
}

namespace {

enum class Edit { Insert, Replace, Delete };

// An edit as assistive technology makes it: start and end for a deletion or a replacement, start
// alone for an insertion.
void edit(QAccessibleEditableTextInterface* box, Edit kind, int start, int end,
          const QString& text) {
    switch (kind) {
    case Edit::Insert:
        box->insertText(start, text);
        break;
    case Edit::Replace:
        box->replaceText(start, end, text);
        break;
    case Edit::Delete:
        box->deleteText(start, end);
        break;
    }
}

} // namespace

void AccessibilityTest::anOffsetOutOfRangeNeverWipesTheText_data() {
    QTest::addColumn<Edit>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("expected");
    QTest::newRow("insert before the start") << Edit::Insert << -5 << 0 << "9123";
    QTest::newRow("insert at -1") << Edit::Insert << -1 << 0 << "9123";
    QTest::newRow("insert beyond the end") << Edit::Insert << 10 << 0 << "1239";
    QTest::newRow("replace before the start") << Edit::Replace << -5 << -3 << "9123";
    QTest::newRow("replace from before the start") << Edit::Replace << -5 << 1 << "923";
    QTest::newRow("replace to beyond the end") << Edit::Replace << 2 << 10 << "129";
    QTest::newRow("replace to -1, the end") << Edit::Replace << 1 << -1 << "19";
    QTest::newRow("replace backwards") << Edit::Replace << 2 << 1 << "1923";
    QTest::newRow("delete from before the start") << Edit::Delete << -3 << 1 << "23";
    QTest::newRow("delete to -1, the end") << Edit::Delete << 1 << -1 << "1";
}

void AccessibilityTest::anOffsetOutOfRangeNeverWipesTheText() {
    QFETCH(Edit, kind);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, expected);
    driver->pasteIntoNb(QStringLiteral("123"));
    edit(nbInterface()->editableTextInterface(), kind, start, end, QStringLiteral("9"));
    QCOMPARE(driver->nb()->text(), expected);
    QVERIFY(driver->results().first().startsWith(expected + QStringLiteral(" => ")));
}

void AccessibilityTest::anEditThatChangesNothingIsNoChange_data() {
    QTest::addColumn<Edit>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::newRow("delete nothing") << Edit::Delete << 0 << 0 << "";
    QTest::newRow("insert nothing") << Edit::Insert << 1 << 0 << "";
    QTest::newRow("delete beyond the end") << Edit::Delete << 5 << 9 << "";
    QTest::newRow("replace a digit by itself") << Edit::Replace << 0 << 1 << "1";
    QTest::newRow("insert half a character") << Edit::Insert << 1 << 0 << QString(QChar(0xD83D));
}

// No line in the log, no announcement, the text and its cursor as they were.
void AccessibilityTest::anEditThatChangesNothingIsNoChange() {
    QFETCH(Edit, kind);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QCOMPARE(driver->nb()->text(), QStringLiteral("15"));
    const QStringList log = driver->results();
    edit(nbInterface()->editableTextInterface(), kind, start, end, text);
    QCOMPARE(driver->nb()->text(), QStringLiteral("15"));
    QCOMPARE(driver->nb()->cursorPosition(), 2);
    QCOMPARE(driver->results(), log);
    QCOMPARE(heardAfterThePause(), QStringList());
}

// "15 😀 kg" is seven characters to a screen reader, the emoji one of them, though it takes
// two UTF-16 units in Qt's strings; the cursor and the selection count so too.
void AccessibilityTest::nbCountsCharactersAsAtSpiDoes() {
    driver->pasteIntoNb(QStringLiteral("15 \U0001F600 kg"));
    QAccessibleTextInterface* const box = nbInterface()->textInterface();
    QCOMPARE(box->characterCount(), 7);
    QCOMPARE(box->text(3, 4), QStringLiteral("\U0001F600"));
    QCOMPARE(box->text(4, -1), QStringLiteral(" kg"));
    int start = -2;
    int end = -2;
    QCOMPARE(box->textAtOffset(3, QAccessible::CharBoundary, &start, &end),
             QStringLiteral("\U0001F600"));
    QCOMPARE(std::pair(start, end), std::pair(3, 4));
    QCOMPARE(box->textAtOffset(6, QAccessible::WordBoundary, &start, &end), QStringLiteral("kg"));
    QCOMPARE(std::pair(start, end), std::pair(5, 7));
    QCOMPARE(box->cursorPosition(), 7);

    box->setCursorPosition(4);
    QCOMPARE(driver->nb()->cursorPosition(), 5);
    QCOMPARE(box->cursorPosition(), 4);
    box->setSelection(0, 3, 5);
    QCOMPARE(driver->nb()->selectedText(), QStringLiteral("\U0001F600 "));
    box->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(3, 5));
    QVERIFY(box->characterRect(3).width() > 0);
    QCOMPARE(box->characterRect(7), QRect());
}

void AccessibilityTest::noEditSplitsACharacter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Edit>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("insert after") << "\U0001F600" << Edit::Insert << 1 << 0 << "7"
                                  << "\U0001F6007";
    QTest::newRow("insert before") << "\U0001F600" << Edit::Insert << 0 << 0 << "7"
                                   << "7\U0001F600";
    QTest::newRow("delete it") << "1\U0001F6002" << Edit::Delete << 1 << 2 << ""
                               << "12";
    QTest::newRow("replace it") << "1\U0001F6002" << Edit::Replace << 1 << 2 << "0"
                                << "102";
    QTest::newRow("insert a half cut off")
        << "12" << Edit::Insert << 1 << 0 << QStringLiteral("3") + QChar(0xD83D) << "132";
}

void AccessibilityTest::noEditSplitsACharacter() {
    QFETCH(QString, text);
    QFETCH(Edit, kind);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, inserted);
    QFETCH(QString, expected);
    driver->pasteIntoNb(text);
    edit(nbInterface()->editableTextInterface(), kind, start, end, inserted);
    QCOMPARE(driver->nb()->text(), expected);
    QVERIFY2(driver->results().first().startsWith(expected + QStringLiteral(" => ")),
             qPrintable(driver->results().first()));
}

void AccessibilityTest::nbPlacesEachCharacterWhereItIsDrawn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cursorAtStart");
    QTest::newRow("digits, cursor at the end") << "12 345 kg" << false;
    QTest::newRow("digits, cursor at the start") << "12 345 kg" << true;
    QTest::newRow("beyond the first 65,536 characters") << "1\U0001D7CE2" << false;
    QTest::newRow("a full box") << QString(window::OneLine::maximumLength, u'8') << false;
}

// Side by side from the cursor's place, each as wide as the box draws it: the whole text as
// wide as its one measure, the character after the cursor where the cursor stands.
void AccessibilityTest::nbPlacesEachCharacterWhereItIsDrawn() {
    QFETCH(QString, text);
    QFETCH(bool, cursorAtStart);
    driver->pasteIntoNb(text);
    QTest::keyClick(driver->nb(), cursorAtStart ? Qt::Key_Home : Qt::Key_End);
    QAccessibleTextInterface* const box = nbInterface()->textInterface();
    const int count = box->characterCount();
    const QRect first = box->characterRect(0);
    int right = first.left();
    for (int offset = 0; offset < count; ++offset) {
        const QRect place = box->characterRect(offset);
        QVERIFY2(place.left() == right && place.top() == first.top() &&
                     place.height() == first.height() && place.height() > 0,
                 qPrintable(QStringLiteral("character %1").arg(offset)));
        right = place.left() + place.width();
    }
    const qreal width = driver->nb()->fontMetrics().horizontalAdvance(text);
    QVERIFY2(
        std::abs(right - first.left() - width) <= 1,
        qPrintable(QStringLiteral("%1 wide, measured %2").arg(right - first.left()).arg(width)));

    const QRect cursor = driver->nb()
                             ->inputMethodQuery(Qt::ImCursorRectangle)
                             .toRect()
                             .translated(driver->nb()->mapToGlobal(QPoint(0, 0)));
    const int cursorAt = box->cursorPosition();
    const int cursorX = cursorAt < count ? box->characterRect(cursorAt).left() : right;
    QCOMPARE(cursorX, cursor.x());
    QCOMPARE(first.top(), cursor.top());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
