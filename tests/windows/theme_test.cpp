// The window as Windows' app theme makes it, read from its pixels: started once Windows is set
// to dark or light apps (AppsUseLightTheme), it shows an error, grabs itself as the screen shows
// it and checks that the results box is dark or light as asked, that "Erreur" keeps its 7:1
// contrast against what is behind it, and that the focus frame of the number box, then of the
// results box (after a Tab), stands out by 3:1 from the window and the box. It saves the grabs,
// for a person to look at, and prints the colours it read.
//
// usage: theme_test.exe dark|light PNG [Qt's options]
#include "desktop/colours.h"
#include "desktop/style.h"
#include "tests/focus_frame.h"
#include "tests/form1_driver.h"

#include <QStyleHints>

#include <cstdio>

namespace {

using desktop::contrastRatio;
using desktop::legibleContrast;

// The frame of the box that has the focus, against the window and the box: 3:1 at least, and
// focusFrameWidth wide at the screen's scale.
int checkFocusFrame(const QImage& shown, const QWidget* window, const QWidget* box) {
    const pixels::FocusFrame frame = pixels::focusFrame(shown, window, box);
    std::printf("focus frame of %s: %s, %d px, against the window %s %.2f:1, against the box %s "
                "%.2f:1\n",
                qPrintable(box->objectName()), qPrintable(frame.frame.name()), frame.width,
                qPrintable(frame.window.name()), frame.againstWindow, qPrintable(frame.box.name()),
                frame.againstBox);
    int failures = 0;
    if (std::min(frame.againstWindow, frame.againstBox) < desktop::visibleContrast) {
        std::printf("theme_test: the focus frame of %s stands out by less than %.0f:1\n",
                    qPrintable(box->objectName()), desktop::visibleContrast);
        ++failures;
    }
    const int wanted = desktop::focusFrameWidth * qRound(shown.devicePixelRatio());
    if (frame.width < wanted) {
        std::printf("theme_test: the focus frame of %s is %d px wide, not %d\n",
                    qPrintable(box->objectName()), frame.width, wanted);
        ++failures;
    }
    return failures;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3 || (arguments[1] != u"dark" && arguments[1] != u"light")) {
        std::fputs("usage: theme_test.exe dark|light PNG\n", stderr);
        return 2;
    }
    const bool dark = arguments[1] == u"dark";
    Form1Driver::setUpOnce();
    Form1Driver driver;
    if (!driver.isActive()) {
        std::fputs("theme_test: the window did not come up\n", stderr);
        return 1;
    }
    const QLabel* const erreur = driver.erreur();
    {
        const Paints painted(driver.erreur());
        driver.selectAllOfNb();
        QTest::keyClicks(driver.nb(), "-5"); // a refusal: "Erreur" says why
        if (!painted.wait()) {
            std::fputs("theme_test: Erreur was not painted\n", stderr);
            return 1;
        }
        QCoreApplication::processEvents(); // onto the screen
    }
    const QImage shown = pixels::shown(driver.window.get());
    shown.save(arguments[2]);
    const auto inShown = [&](const QWidget* widget, const QRect& area) {
        return pixels::inShown(shown, driver.window.get(), widget, area);
    };

    // The results box away from its text, which fills it from the top: its bottom right corner.
    const QWidget* const log = driver.result()->viewport();
    const QRect corner(log->width() - log->width() / 4, log->height() - log->height() / 4,
                       log->width() / 4 - 2, log->height() / 4 - 2);
    const QColor results = pixels::mostCommon(shown, inShown(log, corner));
    const QRect message = inShown(erreur, erreur->rect());
    const QColor behind = pixels::mostCommon(shown, message);
    const QColor text = pixels::mostContrasting(shown, message, behind);
    const double contrast = contrastRatio(text, behind);
    const bool darkScheme = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
    std::printf("%s apps, Qt's scheme %s, style %s: results box %s, window %s, Erreur %s on %s, "
                "%.2f:1\n",
                dark ? "dark" : "light", darkScheme ? "dark" : "not dark",
                qPrintable(desktop::styleName()), qPrintable(results.name()),
                qPrintable(behind.name()), qPrintable(text.name()), qPrintable(behind.name()),
                contrast);

    int failures = 0;
    if (dark != desktop::isDark(results)) {
        std::printf("theme_test: the results box is %s in %s apps\n", qPrintable(results.name()),
                    dark ? "dark" : "light");
        ++failures;
    }
    if (contrast < legibleContrast) {
        std::printf("theme_test: Erreur has %.2f:1, below %.0f:1\n", contrast, legibleContrast);
        ++failures;
    }
    if (text.hslHue() != 0 || text.hslSaturation() < 200) {
        std::printf("theme_test: Erreur is not red: %s\n", qPrintable(text.name()));
        ++failures;
    }
    // The number box has the focus as the window opens; Tab takes it to the results box, whose
    // screenshot is left beside the first, with "-results" in its name.
    failures += checkFocusFrame(shown, driver.window.get(), driver.nb());
    {
        const Paints painted(driver.result());
        QTest::keyClick(driver.nb(), Qt::Key_Tab);
        if (!QTest::qWaitFor([&] { return driver.result()->hasFocus(); }) || !painted.wait()) {
            std::fputs("theme_test: the results box did not take the focus\n", stderr);
            return 1;
        }
        QCoreApplication::processEvents();
    }
    const QImage focusedLog = pixels::shown(driver.window.get());
    focusedLog.save(
        QString(arguments[2]).replace(QLatin1String(".png"), QLatin1String("-results.png")));
    failures += checkFocusFrame(focusedLog, driver.window.get(), driver.result());
    return failures == 0 ? 0 : 1;
}
