// The real window, driven from the keyboard and the mouse as a person would: headless on the
// offscreen platform, on an X server with a window manager, on a Wayland compositor, and under
// Wine, headless and on Wine's desktop.

#include "change/messages.h"
#include "desktop/colours.h"
#include "tests/form1_driver.h"
#include "window/caret_blink.h"
#include "window/one_line.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionSlider>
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
    void nbMendsEveryCharacterThatEndsALineOfTheLog();
    void aTextTooLongIsCutAndSaysSo();
    void aLongTextIsCutHoweverItComesIn_data();
    void aLongTextIsCutHoweverItComesIn();

    void tabMovesBetweenTheBoxesBothWays();
    void tabIntoTheLogLandsOnItsNewestLine_data();
    void tabIntoTheLogLandsOnItsNewestLine();
    void theCaretTheUserPutsInTheLogStaysTheirs();
    void aCaretAtRestStaysShownUntilTheNextKeyOrClick_data();
    void aCaretAtRestStaysShownUntilTheNextKeyOrClick();

    void refusedNumbersLeaveTheResultsAndSayWhy_data();
    void refusedNumbersLeaveTheResultsAndSayWhy();
    void theMessageGoesAtTheNextChangeThatSucceeds();

    void whatTheUserTypesInResultStaysBelowTheNextLine();
    void aLogTheUserEmptiedGetsTheLineAndOneLineBreak();
    void theLogsScrollBarIsDrawnAgainWhenItsSliderMoves();
    void longLinesPushedDownAreMeasuredAsAFreshBoxMeasuresThem();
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
    QTest::addColumn<QString>("factors");
    const QString of1234 = QStringLiteral("2 ; 617");
    QTest::newRow("LF") << "12\n34"
                        << "12 34" << of1234;
    QTest::newRow("CR LF") << "12\r\n34"
                           << "12 34" << of1234;
    QTest::newRow("CR") << "12\r34"
                        << "12 34" << of1234;
    QTest::newRow("VT") << "12\v34"
                        << "12 34" << of1234;
    QTest::newRow("FF") << "12\f34"
                        << "12 34" << of1234;
    QTest::newRow("NEL") << "12\u008534"
                         << "12 34" << of1234;
    QTest::newRow("line separator") << "12\u202834"
                                    << "12 34" << of1234;
    QTest::newRow("paragraph separator") << "12\u202934"
                                         << "12 34" << of1234;
    // Qt's documents begin and end a frame at these two, breaking the line there.
    QTest::newRow("a frame's beginning") << "12\uFDD034"
                                         << "12 34" << of1234;
    QTest::newRow("a frame's end") << "12\uFDD134"
                                   << "12 34" << of1234;
    QTest::newRow("a frame's end first") << "\uFDD115"
                                         << " 15"
                                         << "3 ; 5";
    QTest::newRow("a frame's end between digits") << "7\uFDD18"
                                                  << "7 8"
                                                  << "2 ; 3 ; 13";
    // Another noncharacter, which breaks nothing: kept, and the number stops at it.
    QTest::newRow("U+FFFE") << "9\uFFFE1"
                            << "9\uFFFE1"
                            << "3 ; 3 ; ";
    QTest::newRow("a trailing CR LF") << "1234\r\n"
                                      << "1234 " << of1234;
    QTest::newRow("several") << "\n12\r\n\r34\u2029\uFDD0"
                             << " 12  34  " << of1234;
}

// One line more in the log, the text as the box keeps it, and the lines before as they were.
void WindowTest::aPastedLineBreakBecomesOneSpace() {
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(QString, factors);
    driver->pasteIntoNb(QStringLiteral("360"));
    driver->pasteIntoNb(pasted);
    QCOMPARE(nb()->text(), kept);
    QCOMPARE(results(),
             logOf({(kept + " => " + factors).toStdString(), "360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; "}));
}

// Every character where the log, a Qt text document, ends a line as it puts one in: found by
// putting every character in one line of a log through a cursor, as the window puts its lines.
// Whichever Qt the test runs on, Nb holds none of them: it mends each, as a line break.
void WindowTest::nbMendsEveryCharacterThatEndsALineOfTheLog() {
    QString every;
    for (char32_t c = 1; c <= 0x10FFFF; ++c)
        if (!QChar::isSurrogate(c))
            every += QString::fromUcs4(&c, 1);
    QPlainTextEdit log; // unshown, as a line as long is never laid out in the window's
    QTextCursor(log.document()).insertText(every);
    QString endingALine;
    for (QTextBlock block = log.document()->begin(); block.isValid(); block = block.next()) {
        // Each character of the line is one place of the document, each end of a block too.
        const int end = block.position() + block.length() - 1;
        if (end < every.size())
            endingALine += every[end];
    }
    QStringList named;
    for (const QChar c : std::as_const(endingALine))
        named << QStringLiteral("U+%1").arg(uint{c.unicode()}, 4, 16, QLatin1Char('0')).toUpper();
    qInfo("Qt %s ends a line of the log at %s", qVersion(), qPrintable(named.join(u' ')));
    QVERIFY2(endingALine.contains(u'\n'), "the search found not even LF");
    for (const QChar c : std::as_const(endingALine))
        QVERIFY2(window::OneLine::breaksALine(c), qPrintable(named.join(u' ')));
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

enum class Entry { CtrlV, ShiftInsert, ContextMenu, MiddleButton, Drop, InputMethod };

void WindowTest::aLongTextIsCutHoweverItComesIn_data() {
    QTest::addColumn<Entry>("entry");
    QTest::newRow("Ctrl+V") << Entry::CtrlV;
    QTest::newRow("Shift+Insert") << Entry::ShiftInsert;
    QTest::newRow("the context menu") << Entry::ContextMenu;
    QTest::newRow("X11's selection, by the middle button") << Entry::MiddleButton;
    QTest::newRow("a drop") << Entry::Drop;
    QTest::newRow("an input method") << Entry::InputMethod;
}

// However a long text comes into the box, the box ends as with any text too long: cut, with
// its line in the log and the message that says so.
void WindowTest::aLongTextIsCutHoweverItComesIn() {
    QFETCH(Entry, entry);
    const QString text = QStringLiteral("12") + QString(1'000'000, QLatin1Char(' '));
    clearNb();
    switch (entry) {
    case Entry::CtrlV:
    case Entry::ShiftInsert:
        QApplication::clipboard()->setText(text);
        if (entry == Entry::CtrlV)
            QTest::keyClick(nb(), Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(nb(), Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Entry::ContextMenu:
        QApplication::clipboard()->setText(text);
        Form1Driver::readContextMenu(nb(), QContextMenuEvent::Keyboard, [](QMenu* menu) {
            for (QAction* const action : menu->actions())
                if (action->text().section(u'\t', 0, 0).remove(u'&') == QStringLiteral("Coller"))
                    action->trigger();
            return QStringList();
        });
        break;
    case Entry::MiddleButton:
        if (!QApplication::clipboard()->supportsSelection())
            QSKIP("no selection to paste on this platform");
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(nb(), Qt::MiddleButton, {}, QPoint(5, 5));
        break;
    case Entry::Drop: {
        QMimeData dropped;
        dropped.setText(text);
        // As a drag brings it: the box must take the drag in for the drop to reach it.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(nb(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(nb(), &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    case Entry::InputMethod: {
        QInputMethodEvent input;
        input.setCommitString(text);
        QApplication::sendEvent(nb(), &input);
        break;
    }
    }
    const QString kept = text.left(window::OneLine::maximumLength);
    QCOMPARE(nb()->text().size(), kept.size());
    QCOMPARE(nb()->text(), kept);
    QCOMPARE(results().first(), kept + QStringLiteral(" => 2 ; 2 ; 3 ; "));
    QCOMPARE(erreur()->text(), cut);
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

void WindowTest::aCaretAtRestStaysShownUntilTheNextKeyOrClick_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("click");
    QTest::newRow("Nb, a key") << "Nb" << false;
    QTest::newRow("Nb, a click") << "Nb" << true;
    QTest::newRow("Result, a key") << "Result" << false;
    QTest::newRow("Result, a click") << "Result" << true;
}

namespace {

// The box as drawn, at some moment of its caret's blink, and how many of its pixels are not its
// background: the more, the more of the caret is shown.
struct Drawn {
    QImage image;
    qsizetype ink = 0;
};

Drawn drawn(QWidget* box) {
    Drawn drawn{box->grab().toImage().convertToFormat(QImage::Format_RGB32), 0};
    const QRgb base = box->palette().color(QPalette::Base).rgb();
    for (int y = 0; y < drawn.image.height(); ++y)
        for (int x = 0; x < drawn.image.width(); ++x)
            drawn.ink += drawn.image.pixel(x, y) != base;
    return drawn;
}

// Waits, within the time given, for the box to be drawn otherwise than in the picture given: at
// every 100 ms, not faster, for Windows makes no timer event, which the caret blinks by, while
// the application's queue is never empty.
bool drawnOtherwise(QWidget* box, const QImage& than, int milliseconds,
                    Drawn* drawnThen = nullptr) {
    for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired(); QTest::qWait(100))
        if (Drawn now = drawn(box); now.image != than) {
            if (drawnThen)
                *drawnThen = std::move(now);
            return true;
        }
    return false;
}

} // namespace

// The blink is the desktop's until the rest, none then, with the caret shown, and the desktop's
// again at the next key or click, in either box.
void WindowTest::aCaretAtRestStaysShownUntilTheNextKeyOrClick() {
    QFETCH(QString, box);
    QFETCH(bool, click);
    QStyleHints* const hints = QGuiApplication::styleHints();
    const int desktops = hints->cursorFlashTime();
    if (desktops < 2)
        QSKIP("the desktop's carets do not blink");
    auto* const target = window->findChild<QWidget*>(box);
    auto* const area = qobject_cast<QAbstractScrollArea*>(target);
    QWidget* const clicked = area ? area->viewport() : target;
    const auto input = [&] {
        if (click)
            QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(4, 4));
        else
            QTest::keyClick(target, Qt::Key_End);
    };
    auto* const blink = window->findChild<window::CaretBlink*>();
    QVERIFY(blink);
    target->setFocus();
    input();
    blink->setRest(std::chrono::milliseconds(desktops * 3 / 2));

    // It blinks: two pictures of the box, one with the caret shown.
    const Drawn first = drawn(target);
    Drawn second;
    QVERIFY(drawnOtherwise(target, first.image, desktops, &second));
    const Drawn& shown = first.ink > second.ink ? first : second;
    QCOMPARE(hints->cursorFlashTime(), desktops);

    // Steady for longer than half the desktop's blink, when a blinking caret would have gone.
    QTRY_COMPARE_WITH_TIMEOUT(hints->cursorFlashTime(), 0, desktops * 3);
    QDeadlineTimer steady(desktops * 3 / 4);
    while (!steady.hasExpired()) {
        QCOMPARE(drawn(target).image, shown.image);
        QTest::qWait(50);
    }

    input();
    QCOMPARE(hints->cursorFlashTime(), desktops);
    QVERIFY(drawnOtherwise(target, shown.image, desktops));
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

namespace {

// Where the style puts the bar's slider. Not the bar's pixels: Wine's theme draws the slider
// with a pattern that differs from one drawing to the next.
QRect sliderOf(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        bar);
}

} // namespace

// A line that leaves the slider where it stands leaves the bar as it was drawn; a scroll, or
// lines enough to shrink the slider, draw it again, as it now stands.
void WindowTest::theLogsScrollBarIsDrawnAgainWhenItsSliderMoves() {
    QScrollBar* const bar = result()->verticalScrollBar();
    driver->putAboveTheLog(5000, QStringLiteral("360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; "));
    QTRY_VERIFY(bar->isVisible() && bar->maximum() > 0);
    QVERIFY(paintedNow(bar)); // as it stands, before the change
    const Paints paints(bar);
    const QRect before = sliderOf(bar);
    const int maximum = bar->maximum();
    QTest::keyClick(nb(), Qt::Key_7);
    QTRY_COMPARE(results().front(), QStringLiteral("157 => 157"));
    QTRY_VERIFY(bar->maximum() > maximum);
    QVERIFY(paintedNow(result()->viewport())); // the bar too, had it been due
    QCOMPARE(sliderOf(bar), before);
    QCOMPARE(paints.count(), 0);

    bar->setValue(bar->maximum() / 2);
    QVERIFY(sliderOf(bar) != before);
    QVERIFY(paints.wait());
}

void WindowTest::longLinesPushedDownAreMeasuredAsAFreshBoxMeasuresThem() {
    driver->putAboveTheLog(100, QStringLiteral("360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; "));
    driver->pasteIntoNb(Form1Driver::pageOfText(600));
    for (const Qt::Key key : {Qt::Key_7, Qt::Key_Backspace, Qt::Key_7}) {
        QVERIFY(paintedNow(result()->viewport())); // drawn, as between a person's keys
        QTest::keyClick(nb(), key);
    }
    QTRY_COMPARE(result()->document()->blockCount(), 106);
    QTRY_VERIFY(result()->document()->findBlockByNumber(1).lineCount() > 1); // wrapped

    QPlainTextEdit fresh;
    fresh.setFont(result()->font());
    fresh.setFrameStyle(result()->frameStyle());
    fresh.resize(result()->size());
    fresh.setPlainText(result()->toPlainText());
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    for (QTextBlock block = fresh.document()->firstBlock(); block.isValid(); block = block.next())
        fresh.document()->documentLayout()->blockBoundingRect(block); // laid out
    QTRY_VERIFY(fresh.verticalScrollBar()->maximum() > 0);
    QTRY_COMPARE(result()->verticalScrollBar()->maximum(), fresh.verticalScrollBar()->maximum());
    QCOMPARE(result()->document()->lineCount(), fresh.document()->lineCount());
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

void WindowTest::aLogTheUserEmptiedGetsTheLineAndOneLineBreak() {
    QTest::mouseClick(result()->viewport(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::keyClick(result(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result(), Qt::Key_Delete);
    QCOMPARE(result()->toPlainText(), QString());
    QTest::mouseClick(nb(), Qt::LeftButton);
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClick(nb(), Qt::Key_Backspace);
    QCOMPARE(result()->toPlainText(), QStringLiteral("1 => \n"));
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
    QTRY_VERIFY(!window->windowIcon().pixmap(48).isNull()); // set once the window is drawn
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
