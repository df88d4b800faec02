// The window as assistive technology meets it: what it announces, and what it answers about
// the number box and itself. The announcements are caught where the platform's bridge would
// take them, by an update handler.

#include "accessibility.h"
#include "form1_driver.h"
#include "one_line.h"

#include <QAccessible>

#include <vector>

namespace {

struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

std::vector<Heard> heard;

void listen(QAccessibleEvent* event) {
    if (QAccessibleInterface* const source = event->accessibleInterface())
        heard.push_back({event->type(), source->role(), source->text(QAccessible::Name)});
}

// What was announced: the names of the notifications shown.
QStringList announcements() {
    QStringList names;
    for (const Heard& event : heard)
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
            names << event.name;
    return names;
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

private:
    QAccessibleInterface* nbInterface() const {
        return QAccessible::queryAccessibleInterface(driver->nb());
    }
    // Waits out the announcer's pause, and a little more.
    static void pause() { QTest::qWait(static_cast<int>(runtime::Announcer::pause.count()) * 2); }

    std::unique_ptr<Form1Driver> driver;
};

void AccessibilityTest::initTestCase() {
    Form1Driver::setUpOnce();
    QAccessible::installUpdateHandler(listen);
    // Qt sends its accessibility events only once its bridge to the platform's assistive
    // technology is up: on the X server with the accessibility bus, where the test asks for it,
    // not on the offscreen platform, which has none. The bridge comes up through the event loop.
    const bool asked = qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    const bool bridged = asked && QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    qInfo("Accessibility tests on the %s platform, events %s",
          qPrintable(QGuiApplication::platformName()), bridged ? "on" : "off");
    if (asked)
        QVERIFY2(bridged, "no accessibility bridge came up");
}

void AccessibilityTest::init() {
    if (QByteArray(QTest::currentTestFunction()).contains("Announced") && !QAccessible::isActive())
        QSKIP("No accessibility bridge on this platform (offscreen, or Windows with no UI "
              "Automation client, as under Wine): the announcements are tested on the X server");
    driver = std::make_unique<Form1Driver>();
    QVERIFY2(driver->isActive(), qPrintable(QGuiApplication::platformName()));
    pause();
    heard.clear();
}

void AccessibilityTest::cleanup() {
    driver.reset();
}

void AccessibilityTest::eachChangeIsAnnouncedOnceTheTypingPauses() {
    QTest::keyClick(driver->nb(), Qt::Key_End);
    QTest::keyClicks(driver->nb(), "7");
    QCOMPARE(announcements(), QStringList());
    pause();
    QCOMPARE(announcements(), QStringList{"157 => 157"});

    heard.clear();
    QTest::keyClicks(driver->nb(), "00"); // faster than the pause: only the last is heard
    pause();
    QCOMPARE(announcements(), QStringList{"15700 => 2 ; 2 ; 5 ; 5 ; 157"});
}

void AccessibilityTest::aRefusedNumberIsAnnouncedWithItsReason() {
    QTest::keyClick(driver->nb(), Qt::Key_Home);
    QTest::keyClick(driver->nb(), Qt::Key_Minus);
    pause();
    const QString reason = QStringLiteral("Un nombre négatif n'a pas de décomposition");
    QCOMPARE(announcements(), QStringList{reason});
    QCOMPARE(driver->erreur()->text(), reason);
    QCOMPARE(nbInterface()->text(QAccessible::Description), reason);
}

void AccessibilityTest::aCutTextIsAnnouncedWithItsFactors() {
    driver->pasteIntoNb(QStringLiteral("12") + QString(40'000, QLatin1Char(' ')));
    pause();
    QCOMPARE(announcements(), QStringList{OneLine::cutMessage() + ". 2 ; 2 ; 3 ; "});
}

void AccessibilityTest::theWindowIsAWindowNamedByItsCaption() {
    QAccessibleInterface* const window =
        QAccessible::queryAccessibleInterface(driver->window.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name),
             QStringLiteral("Décomposition en produits de facteurs premiers"));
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
    const int length = static_cast<int>(text.size());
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
                QVERIFY2(part == text.mid(start, end - start), qPrintable(where));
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
    QCOMPARE(driver->results(), QStringLiteral("250 => 2 ; 5 ; 5 ; 5 ; \r\n"
                                               "2 50 => 2 ; 5 ; 5 ; 5 ; \r\n"
                                               "150 => 2 ; 3 ; 5 ; 5 ; \r\n"
                                               "Resultats :\r\n"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
