#include "window/application.h"

#include "accessibility/factory.h"
#include "accessibility/quiet_caret.h"
#include "desktop/fonts.h"
#include "desktop/translations.h"
#include "window/form1.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace window {
namespace {

void sayWhatFailedToStart(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    } else {
        // In place of the toolkit's own advice, which is to reinstall the program.
        std::fputs("facteurs : ce programme a besoin d'un bureau graphique (X11 ou Wayland) pour "
                   "ouvrir sa fenêtre, et n'en trouve aucun.\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

// The program's own copy of its icon: the SVG, and where the toolkit draws no SVG, the same
// drawn at fixed sizes beside it.
QIcon builtInIcon() {
    QIcon icon;
    for (QDirIterator files(QStringLiteral(":/icons"), QDir::Files); files.hasNext();)
        icon.addFile(files.next());
    return icon;
}

} // namespace

void sayWhenThereIsNoDesktop() {
    qInstallMessageHandler(sayWhatFailedToStart);
}

void setUpApplication() {
    qInstallMessageHandler(nullptr);
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    // The theme's icon where the program is installed, its own copy where it is not.
    QApplication::setWindowIcon(QIcon::fromTheme(QLatin1String(applicationId), builtInIcon()));
    desktop::loadToolkitTranslations(QLocale(QLocale::French, QLocale::France));
    desktop::addBuiltInFonts();
    accessibility::installAccessibility<Form1>();
    accessibility::reportOnlyFocusedCarets();
}

} // namespace window
