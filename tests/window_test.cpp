// The real window, driven from the keyboard and the mouse as a person would: headless on the
// offscreen platform, on an X server with a window manager, on a Wayland compositor, and under
// Wine, headless and on Wine's desktop.

#include "change/messages.h"
#include "desktop/colours.h"
#include "tests/form1_driver.h"
#include "window/one_line.h"

#include <QAccessible>
#include <QTextBlock>

namespace {

using Kind = runtime::RuntimeError::Kind;

QString said(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString negative = said(change::refusal(Kind::NegativeArgument));
const QString tooLarge = said(change::refusal(Kind::AboveRange));
const QString cut = said(change::textCut(window::OneLine::maximumLength));

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { driver.reset(); }

    void startsWithItsTextsAndTheFocusInNb();
    void placesItsControlsAsDescribed_data();
    void placesItsControlsAsDescribed();
    void showsEveryTextWhole_data();
    void showsEveryTextWhole();

    void typingAddsOneLinePerChangeNewestOnTop();
    void deletingDownToAnEmptyBoxAddsALinePerChange();
    void replacingASelectionIsOneChange();
    void pastingAndUndoingAreChangesToo();
    void aPastedLineBreakBecomesOneSpace_data();
    void aPastedLineBreakBecomesOneSpace();
    void aTextTooLongIsCutAndSaysSo();

    void tabMovesBetweenTheBoxesBothWays();
    void tabIntoTheLogLandsOnItsNewestLine_data();
    void tabIntoTheLogLandsOnItsNewestLine();
    void theCaretTheUserPutsInTheLogStaysTheirs();

    void refusedNumbersLeaveTheResultsAndSayWhy_data();
    void refusedNumbersLeaveTheResultsAndSayWhy();
    void theMessageGoesAtTheNextChangeThatSucceeds();

    void whatTheUserTypesInResultStaysBelowTheNextLine();
    void undoingInResultNeverTakesAResultAway();

    void theContextMenusAreFrench_data();
    void theContextMenusAreFrench();
    void showsItsIconAndTellsTheDesktopWhoItIs();
    void drawsItsTextsInItsOwnFont();
    void theMessageIsLegibleInLightAndDarkThemes();

private:
    QLineEdit* nb() const { return driver->nb(); }
    QPlainTextEdit* result() const { return driver->result(); }
    QLabel* erreur() const { return driver->erreur(); }
    QStringList results() const { return driver->results(); }
    static QStringList logOf(std::deque<std::string> lines) {
        return Form1Driver::logOf(std::move(lines));
    }
    void clearNb() const { driver->clearNb(); }

    std::unique_ptr<Form1Driver> driver;
    window::Form1* window = nullptr;
};

void WindowTest::initTestCase() {
    Form1Driver::setUpOnce();
    qInfo("Window tests on the %s platform", qPrintable(QGuiApplication::platformName()));
}

void WindowTest::init() {
    driver = std::make_unique<Form1Driver>();
    window = driver->window.get();
    QVERIFY2(driver->isActive(), qPrintable(QGuiApplication::platformName()));
}

void WindowTest::startsWithItsTextsAndTheFocusInNb() {
    QCOMPARE(window->windowTitle(),
             QStringLiteral("Décomposition en produits de facteurs premiers"));
    QCOMPARE(window->findChild<QLabel*>("Label")->text(), QStringLiteral("Nombre à décomposer :"));
    QCOMPARE(nb()->text(), QStringLiteral("15"));
    QCOMPARE(results(), logOf({}));
    QCOMPARE(erreur()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), nb());
    QCOMPARE(window->findChild<QLabel*>("Label")->buddy(), nb());
    QVERIFY(!nb()->isReadOnly());
    QVERIFY(!result()->isReadOnly());
}

void WindowTest::placesItsControlsAsDescribed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Label") << "Label" << QRect(8, 8, 121, 17);
    QTest::newRow("Nb") << "Nb" << QRect(144, 8, 49, 19);
    QTest::newRow("Result") << "Result" << QRect(8, 32, 353, 361);
}

void WindowTest::placesItsControlsAsDescribed() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QCOMPARE(window->size(), QSize(377, 402));
    QCOMPARE(window->findChild<QWidget*>(name)->geometry(), geometry);
}

void WindowTest::showsEveryTextWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("the label") << "Label" << QStringLiteral("Nombre à décomposer :");
    QTest::newRow("a negative number") << "Erreur" << negative;
    QTest::newRow("a number too large") << "Erreur" << tooLarge;
    QTest::newRow("a text cut") << "Erreur" << cut;
}

void WindowTest::showsEveryTextWhole() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    const auto* label = window->findChild<QLabel*>(name);
    const QRect room = label->contentsRect();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = label->fontMetrics().boundingRect(room, flags | Qt::AlignLeft, text);
    QVERIFY2(room.contains(needed),
             qPrintable(QStringLiteral("%1 needs %2 x %3 in %4 x %5, font %6")
                            .arg(text)
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())
                            .arg(QFontInfo(label->font()).family())));
}

void WindowTest::typingAddsOneLinePerChangeNewestOnTop() {
    clearNb();
    QTest::keyClicks(nb(), "360");
    QCOMPARE(results(), logOf({"360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; ", "36 => 2 ; 2 ; 3 ; 3 ; ",
                               "3 => 3", " => "}));
}

void WindowTest::deletingDownToAnEmptyBoxAddsALinePerChange() {
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClick(nb(), Qt::Key_Backspace);
    QTest::keyClick(nb(), Qt::Key_Backspace);
    QTest::keyClick(nb(), Qt::Key_Backspace); // nothing left to delete: no change
    QCOMPARE(nb()->text(), QString());
    QCOMPARE(results(), logOf({" => ", "1 => "}));
}

void WindowTest::replacingASelectionIsOneChange() {
    QTest::keyClick(nb(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(nb(), Qt::Key_7);
    QCOMPARE(results(), logOf({"7 => 7"}));
}

void WindowTest::pastingAndUndoingAreChangesToo() {
    QApplication::clipboard()->setText(QStringLiteral("1 000"));
    QTest::keyClick(nb(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(nb(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(nb()->text(), QStringLiteral("1 000"));
    QTest::keyClick(nb(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(nb()->text(), QStringLiteral("15"));
    QCOMPARE(results(), logOf({"15 => 3 ; 5", "1 000 => 2 ; 2 ; 2 ; 5 ; 5 ; 5 ; "}));
}

void WindowTest::aPastedLineBreakBecomesOneSpace_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("LF") << "12\n34"
                        << "12 34";
    QTest::newRow("CR LF") << "12\r\n34"
                           << "12 34";
    QTest::newRow("CR") << "12\r34"
                        << "12 34";
    QTest::newRow("VT") << "12\v34"
                        << "12 34";
    QTest::newRow("FF") << "12\f34"
                        << "12 34";
    QTest::newRow("NEL") << "12\u008534"
                         << "12 34";
    QTest::newRow("line separator") << "12\u202834"
                                    << "12 34";
    QTest::newRow("paragraph separator") << "12\u202934"
                                         << "12 34";
    QTest::newRow("a trailing CR LF") << "1234\r\n"
                                      << "1234 ";
    QTest::newRow("several") << "\n12\r\n\r34\u2029"
                             << " 12  34 ";
}

void WindowTest::aPastedLineBreakBecomesOneSpace() {
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    driver->pasteIntoNb(pasted);
    QCOMPARE(nb()->text(), kept);
    QCOMPARE(results(), logOf({kept.toStdString() + " => 2 ; 617"}));
}

void WindowTest::aTextTooLongIsCutAndSaysSo() {
    const QString pasted = QStringLiteral("7") + QString(1'000'000, QLatin1Char(' '));
    driver->pasteIntoNb(pasted);
    const QString kept = pasted.left(window::OneLine::maximumLength);
    QCOMPARE(nb()->text(), kept);
    QCOMPARE(results(), logOf({kept.toStdString() + " => 7"}));
    QCOMPARE(erreur()->text(), cut);

    QTest::keyClick(nb(), Qt::Key_Home);
    QTest::keyClick(nb(), Qt::Key_Delete);
    QCOMPARE(erreur()->text(), QString());
    QCOMPARE(nb()->text().size(), window::OneLine::maximumLength - 1);
}

void WindowTest::tabMovesBetweenTheBoxesBothWays() {
    QTest::keyClick(nb(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), result());
    QTest::keyClick(result(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), nb());
    QTest::keyClick(nb(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), result());
    QTest::keyClick(result(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), nb());
    QCOMPARE(results(), logOf({}));
}

void WindowTest::tabIntoTheLogLandsOnItsNewestLine_data() {
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

// At the start of the newest line, the top, each time: that line is what a screen reader reads
// as the focus comes in.
void WindowTest::tabIntoTheLogLandsOnItsNewestLine() {
    QFETCH(bool, backwards);
    const auto enterTheLog = [&] {
        if (backwards)
            QTest::keyClick(nb(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(nb(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), result());
    };
    const auto lineAtTheCaret = [&] {
        QAccessibleTextInterface* const log =
            QAccessible::queryAccessibleInterface(result())->textInterface();
        int start = -1;
        int end = -1;
        return log->textAtOffset(log->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .trimmed();
    };
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClicks(nb(), "70");
    enterTheLog();
    QCOMPARE(result()->textCursor().position(), 0);
    QVERIFY(!result()->textCursor().hasSelection());
    QCOMPARE(lineAtTheCaret(), QStringLiteral("1570 => 2 ; 5 ; 157"));

    QTest::keyClick(result(), Qt::Key_Tab); // which selects all of Nb
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClick(nb(), Qt::Key_Backspace);
    enterTheLog();
    QCOMPARE(result()->textCursor().position(), 0);
    QVERIFY(!result()->textCursor().hasSelection());
    QCOMPARE(lineAtTheCaret(), QStringLiteral("157 => 157"));

    // There, the caret is the user's as anywhere: what they type goes in in order.
    QTest::keyClicks(result(), "ab");
    QCOMPARE(results().first(), QStringLiteral("ab157 => 157"));
}

// Put there with the mouse or the keys, the caret stays on its line as lines go in above it.
void WindowTest::theCaretTheUserPutsInTheLogStaysTheirs() {
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClick(nb(), Qt::Key_7);
    QTest::keyClick(nb(), Qt::Key_Tab);
    QTest::keyClick(result(), Qt::Key_Down);
    QTest::keyClick(result(), Qt::Key_End);
    const QString heading = logOf({}).first();
    QCOMPARE(result()->textCursor().block().text(), heading);
    QTest::keyClick(result(), Qt::Key_Tab);
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClick(nb(), Qt::Key_0);
    QTest::keyClick(nb(), Qt::Key_Tab);
    QCOMPARE(result()->textCursor().block().text(), heading);
    QCOMPARE(result()->textCursor().positionInBlock(), heading.size());

    QTest::mouseClick(result()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(result()->textCursor().position(), 0);
    QTest::keyClick(result(), Qt::Key_Tab);
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClick(nb(), Qt::Key_Backspace);
    QTest::keyClick(nb(), Qt::Key_Tab);
    QCOMPARE(result()->textCursor().block().text(), QStringLiteral("1570 => 2 ; 5 ; 157"));
}

void WindowTest::refusedNumbersLeaveTheResultsAndSayWhy_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("-5") << "-5" << negative;
    QTest::newRow("-2147483648") << "-2147483648" << negative;
    QTest::newRow("-2147483649") << "-2147483649" << negative;
    QTest::newRow("2147483648") << "2147483648" << tooLarge;
    QTest::newRow("1e10") << "1e10" << tooLarge;
}

void WindowTest::refusedNumbersLeaveTheResultsAndSayWhy() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QTest::keyClick(nb(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(nb(), typed.chopped(1));
    const QStringList before = results();
    QTest::keyClicks(nb(), typed.right(1));
    QCOMPARE(results(), before);
    QCOMPARE(erreur()->text(), message);
    QCOMPARE(QAccessible::queryAccessibleInterface(erreur())->text(QAccessible::Name), message);
    QCOMPARE(nb()->accessibleDescription(), QString()); // heard once: it is announced
    QCOMPARE(QApplication::focusWidget(), nb());
}

void WindowTest::theMessageGoesAtTheNextChangeThatSucceeds() {
    QTest::keyClick(nb(), Qt::Key_Home);
    QTest::keyClick(nb(), Qt::Key_Minus);
    QCOMPARE(erreur()->text(), negative);
    QTest::keyClick(nb(), Qt::Key_9);
    QCOMPARE(erreur()->text(), negative);
    QTest::keyClick(nb(), Qt::Key_Delete);
    QCOMPARE(nb()->text(), QStringLiteral("-95"));
    QCOMPARE(erreur()->text(), negative);
    QTest::keyClick(nb(), Qt::Key_Home);
    QTest::keyClick(nb(), Qt::Key_Delete);
    QCOMPARE(erreur()->text(), QString());
    QCOMPARE(nb()->accessibleDescription(), QString());
    QCOMPARE(results(), logOf({"95 => 5 ; 19"}));
}

void WindowTest::whatTheUserTypesInResultStaysBelowTheNextLine() {
    QTest::mouseClick(result()->viewport(), Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(QApplication::focusWidget(), result());
    QTest::keyClick(result(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(result(), "mes notes");
    QCOMPARE(results(), QStringList({logOf({}).first(), "mes notes"}));
    QCOMPARE(nb()->text(), QStringLiteral("15"));

    QTest::mouseClick(nb(), Qt::LeftButton);
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClick(nb(), Qt::Key_0);
    QCOMPARE(results(), QStringList({"150 => 2 ; 3 ; 5 ; 5 ; ", logOf({}).first(), "mes notes"}));
}

void WindowTest::undoingInResultNeverTakesAResultAway() {
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClick(nb(), Qt::Key_0);
    QTest::mouseClick(result()->viewport(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::keyClick(result(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(results(), logOf({"150 => 2 ; 3 ; 5 ; 5 ; "}));
    QCOMPARE(result()->document()->availableUndoSteps(), 0);
}

void WindowTest::theContextMenusAreFrench_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("Nb") << "Nb";
    QTest::newRow("Result") << "Result";
}

// Right-clicks in the box and reads the menu that opens, without the mnemonics' ampersands and
// the shortcuts after a tab.
void WindowTest::theContextMenusAreFrench() {
    QFETCH(QString, box);
    const QStringList items = Form1Driver::readContextMenu(
        window->findChild<QWidget*>(box), QContextMenuEvent::Mouse, [](QMenu* menu) {
            QStringList texts;
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    texts << action->text().section(u'\t', 0, 0).remove(u'&');
            return texts;
        });
    const QStringList french = Form1Driver::frenchEditItems();
    QVERIFY2(items.mid(0, french.size()) == french, qPrintable(items.join(u", ")));
}

void WindowTest::showsItsIconAndTellsTheDesktopWhoItIs() {
    QCOMPARE(QGuiApplication::desktopFileName(), QLatin1String(window::applicationId));
    QVERIFY(!window->windowIcon().pixmap(48).isNull());
}

// The layout is measured for this font: where the system has none, the program brings its own.
void WindowTest::drawsItsTextsInItsOwnFont() {
    for (const char* name : {"Label", "Nb", "Result", "Erreur"})
        QCOMPARE(QFontInfo(window->findChild<QWidget*>(name)->font()).family(),
                 QStringLiteral("DejaVu Sans Condensed"));
}

void WindowTest::theMessageIsLegibleInLightAndDarkThemes() {
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    QPalette dark3 = dark; // GTK 3's Adwaita-dark, lighter than libadwaita's
    dark3.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    QPalette light = original;
    light.setColor(QPalette::Window, QColor(0xf6, 0xf5, 0xf4));
    light.setColor(QPalette::WindowText, QColor(0x2e, 0x34, 0x36));

    QTest::keyClicks(nb(), "-");
    for (const auto& [name, palette] :
         {std::pair{"dark", dark}, std::pair{"GTK 3 dark", dark3}, std::pair{"light", light}}) {
        QApplication::setPalette(palette); // the widgets hear of it through the event loop
        QTRY_COMPARE(window->palette().color(QPalette::Window), palette.color(QPalette::Window));
        const QColor background = window->palette().color(QPalette::Window);
        const QColor message = erreur()->palette().color(QPalette::WindowText);
        QVERIFY2(desktop::contrastRatio(message, background) >= desktop::legibleContrast,
                 qPrintable(QStringLiteral("%1 on %2 in the %3 theme")
                                .arg(message.name(), background.name(), name)));
        QVERIFY2(message.hslHue() == 0 && message.hslSaturation() == 255,
                 qPrintable(message.name()));
    }
    QApplication::setPalette(original);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
