#include "desktop/platform.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#ifdef Q_OS_UNIX
#include <langinfo.h>
#include <strings.h>
#endif

namespace desktop {
namespace {

#ifdef Q_OS_UNIX

bool isSet(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The environment's locale applied, as Qt applies it as it starts, and its characters UTF-8.
bool environmentGivesUtf8() {
    if (std::setlocale(LC_ALL, "") == nullptr) // a category names a locale the system lacks
        return false;
    const char* const codeset = nl_langinfo(CODESET);
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

// Under LANG=C, or a locale the system has not generated, the characters are ASCII:
//   - Qt 6.4 (Debian 12) leaves them so, and Xlib writes the window's title for older X tools,
//     WM_NAME, from the characters of LC_CTYPE, while Qt hands it UTF-8: "Décomposition" read
//     "DÃ©composition" (tests/title_test.sh, which finds the window by its title);
//   - Qt 6.8 (Debian 13) switches LC_CTYPE to UTF-8 itself, and says so in four lines on the
//     standard error at every start ("Detected locale "C" with character encoding
//     "ANSI_X3.4-1968", which is not UTF-8"; tests/title_test.sh, which wants none).
// So before Qt reads the environment, the environment names C.UTF-8 for the characters, and
// leaves every other category as it was; where a category names a locale that is not there,
// so that the C library would keep the C locale for all of them, C.UTF-8 for all.
void takeUtf8Characters() {
    if (environmentGivesUtf8())
        return;
    if (!isSet("LC_ALL")) {
        setenv("LC_CTYPE", "C.UTF-8", 1);
        if (environmentGivesUtf8())
            return;
    }
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
}

// Qt's accessibility bridge asks the session bus for the accessibility bus as the window is
// made, on X11, in every Qt 6 seen (6.4, 6.8). With no bus named in DBUS_SESSION_BUS_ADDRESS,
// libdbus takes $XDG_RUNTIME_DIR/bus, and, without it, on X11, launches a bus of its own:
// dbus-launch and a dbus-daemon that outlive the program, ~/.dbus/session-bus/ written, a
// socket in /tmp, and 3.6 s of waiting where HOME cannot be written (tests/start_up_test.sh).
// Where there is no bus, an address of no transport that libdbus has makes every connection
// fail at once: the bridge stays off, as with a bus that has no accessibility bus on it.
void launchNoSessionBus() {
    if (isSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    std::error_code unknown;
    if (isSet("XDG_RUNTIME_DIR") &&
        std::filesystem::is_socket(std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "bus",
                                   unknown))
        return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

#endif

// Qt's reason for a start that failed, without its advice, which is to reinstall the
// program: the paragraph that names the platform plug-ins there are.
std::string_view withoutAdvice(std::string_view reason) {
    const std::size_t paragraph = reason.rfind("\n\n");
    return paragraph == std::string_view::npos ? reason : reason.substr(paragraph + 2);
}

// A display that is not there, or a platform plug-in that cannot load: Qt says which in its
// own lines, then, in a fatal message, which platforms it has, and would abort(), with a core
// dump (tests/start_up_test.sh).
void sayWhatFailedToStart(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    const std::string reason = message.trimmed().toStdString();
    const std::string_view platforms = withoutAdvice(reason);
    std::fprintf(stderr,
                 "facteurs : Qt ne peut pas ouvrir de fenêtre sur la plateforme graphique "
                 "demandée (option -platform ou variable QT_QPA_PLATFORM) ; Qt dit :\n%.*s\n",
                 static_cast<int>(platforms.size()), platforms.data());
    std::_Exit(EXIT_FAILURE);
}

// Qt's Wayland plug-in can hang for ever in the application's teardown: ~QWaylandDisplay
// waits for its event thread, which waits in wl_display_read_events() for a read that never
// comes; gdb shows both threads there (Qt 6.4.2). Without this, with the program on one CPU
// (tests/closing_test.sh on Wayland), 54 closes in 90 hung with Qt 6.4.2 (Debian 12), 37 in 300
// with Qt 6.8.2 (Debian 13), 4 in 300 with Qt 6.11.2 (Debian testing, 2026-12). Once the window
// is closed nothing is left to save, and the system releases what the teardown would: the
// program leaves as the event loop ends, with the status that ends it, since it only ends when
// its window closes.
void leaveWaylandWithoutTeardown() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [] { std::_Exit(EXIT_SUCCESS); });
}

} // namespace

void prepareForQt() {
#ifdef Q_OS_UNIX
    takeUtf8Characters();
    launchNoSessionBus();
#endif
    qInstallMessageHandler(sayWhatFailedToStart);
}

void platformStarted() {
    qInstallMessageHandler(nullptr);
    leaveWaylandWithoutTeardown();
}

} // namespace desktop
