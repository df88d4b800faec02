// The frame around the text box that has the focus, read from the window's pixels, in each
// style and palette the program meets on Linux: Qt's Fusion, light, and dark as Qt 6.5 and
// later give it on a desktop set to dark (GNOME, KDE) without a theme of their own; and
// Adwaita, light and dark, the styles of Debian's adwaita-qt6 that GNOME users install. The
// frame must stand out by 3:1 from the window and from the box. The dark ones' screenshots are
// left in the test's folder, focus-<style>-<box>.png, for a person to look at.
#include "desktop/colours.h"
#include "desktop/style.h"
#include "tests/focus_frame.h"
#include "tests/form1_driver.h"

#include <QStyle>
#include <QStyleFactory>

namespace {

// qt_fusionPalette(true), Qt's own dark palette, in Qt 6.5 to 6.8 (qtbase's qplatformtheme.cpp):
// what Fusion draws with when the desktop asks for dark and gives no palette of its own.
QPalette fusionDark() {
    const QColor windowText(240, 240, 240);
    const QColor background(50, 50, 50);
    QPalette palette(windowText, background, background.lighter(150), background.darker(150),
                     background.darker(130), windowText, windowText, background.darker(140),
                     background);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, windowText);
    return palette;
}

} // namespace

class FocusFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Form1Driver::setUpOnce(); }

    void standsOutFromWindowAndBox_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("darkFusion");
        QTest::addColumn<QString>("box");
        const QString fusion = QStringLiteral("Fusion");
        for (const char* const name : {"Nb", "Result"}) {
            const QString box = QString::fromLatin1(name);
            QTest::addRow("Fusion, light, %s", name) << fusion << false << box;
            QTest::addRow("Fusion, dark, %s", name) << fusion << true << box;
            for (const QString& adwaita :
                 {QStringLiteral("Adwaita"), QStringLiteral("Adwaita-Dark")})
                QTest::addRow("%s, %s", qPrintable(adwaita), name) << adwaita << false << box;
        }
    }

    void standsOutFromWindowAndBox() {
        QFETCH(QString, style);
        QFETCH(bool, darkFusion);
        QFETCH(QString, box);
        QStyle* const base = QStyleFactory::create(style);
        if (!base)
            QSKIP(qPrintable(style + " is not installed here (adwaita-qt6)"));
        desktop::useStyle(base);
        QApplication::setPalette(darkFusion ? fusionDark()
                                            : QApplication::style()->standardPalette());

        Form1Driver driver;
        QVERIFY(driver.isActive());
        QWidget* const focused = driver.window->findChild<QWidget*>(box);
        QVERIFY(focused);
        if (focused != driver.nb())
            QTest::keyClick(driver.nb(), Qt::Key_Tab); // as a person goes there
        QTRY_VERIFY(focused->hasFocus());
        QVERIFY(paintedNow(focused));
        QCoreApplication::processEvents(); // onto the screen

        const QImage image = pixels::shown(driver.window.get());
        const pixels::FocusFrame frame = pixels::focusFrame(image, driver.window.get(), focused);
        if (desktop::isDark(frame.window))
            image.save(QStringLiteral("focus-%1%2-%3.png")
                           .arg(style, darkFusion ? QStringLiteral("-dark") : QString(), box));
        qInfo("%s: frame %s, %d px, window %s (%.2f:1), box %s (%.2f:1)", qPrintable(style),
              qPrintable(frame.frame.name()), frame.width, qPrintable(frame.window.name()),
              frame.againstWindow, qPrintable(frame.box.name()), frame.againstBox);
        QVERIFY2(frame.againstWindow >= desktop::visibleContrast, "against the window");
        QVERIFY2(frame.againstBox >= desktop::visibleContrast, "against the box");
        QCOMPARE_GE(frame.width, desktop::focusFrameWidth * qRound(image.devicePixelRatio()));
    }
};

QTEST_MAIN(FocusFrameTest)
#include "focus_frame_test.moc"
