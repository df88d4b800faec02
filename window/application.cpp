#include "window/application.h"

#include "accessibility/factory.h"
#include "accessibility/quiet_caret.h"
#include "desktop/fonts.h"
#include "desktop/style.h"
#include "desktop/translations.h"
#include "window/form1.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#ifdef Q_OS_UNIX
#include <langinfo.h>
#include <unistd.h>
#endif

namespace window {
namespace {

// While the toolkit starts, what it and the libraries under it write to the standard error
// ("could not connect to display", the plugin it could not load, Wayland's own complaints) is
// held in a file: written out once the toolkit has started, dropped when it finds no display,
// for one French sentence instead. Qt's message handler takes no context: this is its state.
struct HeldStandardError {
    std::FILE* file = nullptr;
    int original = -1; // the program's own standard error meanwhile
};
HeldStandardError held;

void holdStandardError() {
#ifdef Q_OS_UNIX // elsewhere, as on Windows, there is always a desktop
    std::FILE* const file = std::tmpfile();
    if (file == nullptr)
        return; // the toolkit's lines then go out as they come
    std::fflush(stderr);
    const int original = dup(STDERR_FILENO);
    if (original < 0 || dup2(fileno(file), STDERR_FILENO) < 0) {
        if (original >= 0)
            close(original);
        std::fclose(file);
        return;
    }
    held = {file, original};
#endif
}

// Gives the program its standard error back, with what was held there if asked.
void releaseStandardError([[maybe_unused]] bool writingOutWhatWasHeld) {
#ifdef Q_OS_UNIX
    if (held.file == nullptr)
        return;
    std::fflush(stderr);
    dup2(held.original, STDERR_FILENO);
    close(held.original);
    if (writingOutWhatWasHeld) {
        std::rewind(held.file);
        std::array<char, 4096> buffer;
        for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), held.file));)
            std::fwrite(buffer.data(), 1, read, stderr);
    }
    std::fclose(held.file);
    held = {};
#endif
}

void sayWhatFailedToStart(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    } else {
        releaseStandardError(false);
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
    holdStandardError();
    qInstallMessageHandler(sayWhatFailedToStart);
}

void setUpApplication() {
    qInstallMessageHandler(nullptr);
    releaseStandardError(true);
#ifdef Q_OS_UNIX
    // Xlib writes the window's title for older X tools, WM_NAME, from the characters of LC_CTYPE,
    // while Qt hands it UTF-8 whatever the locale. Under LANG=C, or a locale the system has not
    // generated, Xlib took the UTF-8 for Latin-1 and "Décomposition" read "DÃ©composition".
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8")
        std::setlocale(LC_CTYPE, "C.UTF-8");
#endif
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    // The theme's icon where the program is installed, its own copy where it is not.
    QApplication::setWindowIcon(QIcon::fromTheme(QLatin1String(applicationId), builtInIcon()));
    desktop::loadToolkitTranslations(QLocale(QLocale::French, QLocale::France));
    desktop::addBuiltInFonts();
    desktop::followTheColourScheme();
    accessibility::installAccessibility<Form1>();
    accessibility::reportOnlyFocusedCarets();
}

} // namespace window
