#include "application.h"

#include "accessibility.h"
#include "form1.h"
#include "quiet_caret.h"
#include "translations.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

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

} // namespace

void sayWhenThereIsNoDesktop() {
    qInstallMessageHandler(sayWhatFailedToStart);
}

void setUpApplication() {
    qInstallMessageHandler(nullptr);
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    // The theme's icon where the program is installed, its own copy where it is not.
    QApplication::setWindowIcon(QIcon::fromTheme(
        QLatin1String(applicationId),
        QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(applicationId)))));
    runtime::loadToolkitTranslations(QLocale(QLocale::French, QLocale::France));
    runtime::installAccessibility<Form1>();
    runtime::reportOnlyFocusedCarets();
}
