// The window as Windows' app theme makes it, read from its pixels: started once Windows is set
// to dark or light apps (AppsUseLightTheme), it shows an error, grabs itself as the screen shows
// it and checks that the results box is dark or light as asked, and that "Erreur" keeps its 7:1
// contrast against what is behind it. It saves the grab, for a person to look at, and prints
// the colours it read.
//
// usage: theme_test.exe dark|light PNG [Qt's options]
#include "desktop/colours.h"
#include "tests/form1_driver.h"

#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>

#include <cstdio>
#include <map>

namespace {

using desktop::contrastRatio;
using desktop::legibleContrast;

// The colour that most of a rectangle's pixels have: a background, where text covers less.
QColor mostCommon(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    const auto most = std::max_element(counts.cbegin(), counts.cend(),
                                       [](auto a, auto b) { return a.second < b.second; });
    return QColor(most->first);
}

// The pixel farthest in contrast from a background: the full colour of a text's strokes, where
// its edges blend into the background.
QColor mostContrasting(const QImage& image, const QRect& area, const QColor& background) {
    QColor found = background;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor pixel(image.pixel(x, y));
                contrastRatio(pixel, background) > contrastRatio(found, background))
                found = pixel;
    return found;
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
    driver.selectAllOfNb();
    QTest::keyClicks(driver.nb(), "-5"); // a refusal: "Erreur" says why
    QTest::qWait(500);                   // painted, on the screen
    const QImage shown = driver.window->screen()->grabWindow(driver.window->winId()).toImage();
    shown.save(arguments[2]);
    const qreal scale = shown.devicePixelRatio();
    const auto inShown = [&](const QWidget* widget, const QRect& area) {
        const QRect mapped(widget->mapTo(driver.window.get(), area.topLeft()), area.size());
        return QRect((mapped.topLeft() * scale), (mapped.size() * scale)).intersected(shown.rect());
    };

    // The results box away from its text, which fills it from the top: its bottom right corner.
    const QWidget* const log = driver.result()->viewport();
    const QRect corner(log->width() - log->width() / 4, log->height() - log->height() / 4,
                       log->width() / 4 - 2, log->height() / 4 - 2);
    const QColor results = mostCommon(shown, inShown(log, corner));
    const QLabel* const erreur = driver.erreur();
    const QRect message = inShown(erreur, erreur->rect());
    const QColor behind = mostCommon(shown, message);
    const QColor text = mostContrasting(shown, message, behind);
    const double contrast = contrastRatio(text, behind);
    const bool darkScheme = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
    std::printf("%s apps, Qt's scheme %s, style %s: results box %s, window %s, Erreur %s on %s, "
                "%.2f:1\n",
                dark ? "dark" : "light", darkScheme ? "dark" : "not dark",
                qPrintable(QApplication::style()->name()), qPrintable(results.name()),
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
    return failures == 0 ? 0 : 1;
}
