// The real window, driven from the keyboard and the mouse as a person would, headless.

#include "form1.h"
#include "widget_text_boxes.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

const QString negative = QStringLiteral("Un nombre négatif n'a pas de décomposition");
const QString tooLarge = QStringLiteral("Le plus grand nombre accepté est 2147483647");

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { window.reset(); }

    void startsWithItsTextsAndTheFocusInNb();
    void placesItsControlsAsDescribed_data();
    void placesItsControlsAsDescribed();
    void showsEveryTextWhole_data();
    void showsEveryTextWhole();

    void typingAddsOneLinePerChangeNewestOnTop();
    void deletingDownToAnEmptyBoxAddsALinePerChange();
    void replacingASelectionIsOneChange();
    void pastingAndUndoingAreChangesToo();
    void takesTextsLongerThanALineEditsDefaultLimit();

    void refusedNumbersLeaveTheResultsAndSayWhy_data();
    void refusedNumbersLeaveTheResultsAndSayWhy();
    void theMessageGoesAtTheNextChangeThatSucceeds();

    void whatTheUserTypesInResultStaysBelowTheNextLine();
    void undoingInResultNeverTakesAResultAway();

private:
    QLineEdit* nb() const { return window->findChild<QLineEdit*>("Nb"); }
    QPlainTextEdit* result() const { return window->findChild<QPlainTextEdit*>("Result"); }
    QLabel* erreur() const { return window->findChild<QLabel*>("Erreur"); }
    // The results as the program reads them, lines ended by CR LF.
    QString results() const {
        return QString::fromStdString(runtime::PlainTextEditBox(result()).text());
    }
    void clearNb() {
        QTest::keyClick(nb(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(nb(), Qt::Key_Backspace);
    }

    std::unique_ptr<Form1> window;
};

void WindowTest::init() {
    window = std::make_unique<Form1>();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void WindowTest::startsWithItsTextsAndTheFocusInNb() {
    QCOMPARE(window->windowTitle(),
             QStringLiteral("Décomposition en produits de facteurs premiers"));
    QCOMPARE(window->findChild<QLabel*>("Label")->text(), QStringLiteral("Nombre à décomposer :"));
    QCOMPARE(nb()->text(), QStringLiteral("15"));
    QCOMPARE(results(), QStringLiteral("Resultats :\r\n"));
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
    QCOMPARE(results(), QStringLiteral("360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; \r\n"
                                       "36 => 2 ; 2 ; 3 ; 3 ; \r\n"
                                       "3 => 3\r\n"
                                       " => \r\n"
                                       "Resultats :\r\n"));
}

void WindowTest::deletingDownToAnEmptyBoxAddsALinePerChange() {
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClick(nb(), Qt::Key_Backspace);
    QTest::keyClick(nb(), Qt::Key_Backspace);
    QTest::keyClick(nb(), Qt::Key_Backspace); // nothing left to delete: no change
    QCOMPARE(nb()->text(), QString());
    QCOMPARE(results(), QStringLiteral(" => \r\n1 => \r\nResultats :\r\n"));
}

void WindowTest::replacingASelectionIsOneChange() {
    QTest::keyClick(nb(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(nb(), Qt::Key_7);
    QCOMPARE(results(), QStringLiteral("7 => 7\r\nResultats :\r\n"));
}

void WindowTest::pastingAndUndoingAreChangesToo() {
    QApplication::clipboard()->setText(QStringLiteral("1 000"));
    QTest::keyClick(nb(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(nb(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(nb()->text(), QStringLiteral("1 000"));
    QTest::keyClick(nb(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(nb()->text(), QStringLiteral("15"));
    QCOMPARE(results(), QStringLiteral("15 => 3 ; 5\r\n"
                                       "1 000 => 2 ; 2 ; 2 ; 5 ; 5 ; 5 ; \r\n"
                                       "Resultats :\r\n"));
}

void WindowTest::takesTextsLongerThanALineEditsDefaultLimit() {
    const QString longText = QStringLiteral("7") + QString(100'000, QLatin1Char(' '));
    QApplication::clipboard()->setText(longText);
    QTest::keyClick(nb(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(nb(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(nb()->text(), longText);
    QCOMPARE(results(), longText + QStringLiteral(" => 7\r\nResultats :\r\n"));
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
    const QString before = results();
    QTest::keyClicks(nb(), typed.right(1));
    QCOMPARE(results(), before);
    QCOMPARE(erreur()->text(), message);
    QCOMPARE(QAccessible::queryAccessibleInterface(erreur())->text(QAccessible::Name), message);
    QCOMPARE(nb()->accessibleDescription(), message);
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
    QCOMPARE(results(), QStringLiteral("95 => 5 ; 19\r\nResultats :\r\n"));
}

void WindowTest::whatTheUserTypesInResultStaysBelowTheNextLine() {
    QTest::mouseClick(result()->viewport(), Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(QApplication::focusWidget(), result());
    QTest::keyClick(result(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(result(), "mes notes");
    QCOMPARE(results(), QStringLiteral("Resultats :\r\nmes notes"));
    QCOMPARE(nb()->text(), QStringLiteral("15"));

    QTest::mouseClick(nb(), Qt::LeftButton);
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClick(nb(), Qt::Key_0);
    QCOMPARE(results(), QStringLiteral("150 => 2 ; 3 ; 5 ; 5 ; \r\nResultats :\r\nmes notes"));
}

void WindowTest::undoingInResultNeverTakesAResultAway() {
    QTest::keyClick(nb(), Qt::Key_End);
    QTest::keyClick(nb(), Qt::Key_0);
    QTest::mouseClick(result()->viewport(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::keyClick(result(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(results(), QStringLiteral("150 => 2 ; 3 ; 5 ; 5 ; \r\nResultats :\r\n"));
    QCOMPARE(result()->document()->availableUndoSteps(), 0);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
