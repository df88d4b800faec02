// What the desktop's platform theme gives a Qt program, as the window would get it: the style,
// the font of what the window does not set itself (its context menus), the colours, the
// caret's blink and, from Qt 6.5, the colour scheme. bench/desktop.sh prints it with and
// without GNOME's name in XDG_CURRENT_DESKTOP, where Qt loads its GTK3 theme when installed.
// Not part of the program.

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <QStyle>
#include <QStyleHints>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    std::printf("Qt %s, style %s, font %s %g pt, window %s, text %s, base %s, highlight %s, "
                "blink %d ms",
                qVersion(), qPrintable(QApplication::style()->name()),
                qPrintable(QFontInfo(font).family()), font.pointSizeF(),
                qPrintable(palette.color(QPalette::Window).name()),
                qPrintable(palette.color(QPalette::WindowText).name()),
                qPrintable(palette.color(QPalette::Base).name()),
                qPrintable(palette.color(QPalette::Highlight).name()),
                QGuiApplication::styleHints()->cursorFlashTime());
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
    std::printf(", scheme %s", scheme == Qt::ColorScheme::Dark    ? "dark"
                               : scheme == Qt::ColorScheme::Light ? "light"
                                                                  : "unknown");
#endif
    std::printf("\n");
}
