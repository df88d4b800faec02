#include "application.h"

#include "accessibility.h"
#include "fonts.h"
#include "form1.h"
#include "quiet_caret.h"
#include "translations.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#if defined(Q_OS_UNIX)
#include <langinfo.h>
#endif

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
#if defined(Q_OS_UNIX)
    // Xlib writes the window's title for older X tools, WM_NAME, from the characters of LC_CTYPE,
    // while Qt hands it UTF-8 whatever the locale. Under LANG=C, or a locale the system has not
    // generated, Xlib took the UTF-8 for Latin-1 and "Décomposition" read "DÃ©composition".
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8")
        std::setlocale(LC_CTYPE, "C.UTF-8");
#endif
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    // The theme's icon where the program is installed, its own copy where it is not.
    QApplication::setWindowIcon(QIcon::fromTheme(QLatin1String(applicationId), builtInIcon()));
    runtime::loadToolkitTranslations(QLocale(QLocale::French, QLocale::France));
    runtime::addBuiltInFonts();
    runtime::installAccessibility<Form1>();
    runtime::reportOnlyFocusedCarets();
}
