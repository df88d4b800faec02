// Usage: bare_window [--text]
// Qt's own start-up, the floor under the program's: a QApplication and an empty QWidget shown,
// nothing else, for startup_time to time beside xcalc and facteurs. With --text, the window
// holds one label, so that Qt's fonts are made ready before the map, as any window that shows
// text makes them: fontconfig reads its whole configuration at the first font Qt looks up.
// Not part of the program.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    const QApplication application(argc, argv);
    QWidget window;
    if (text)
        (new QLabel(QStringLiteral("Nombre à décomposer :"), &window))->move(8, 8);
    window.show();
    return QApplication::exec();
}
