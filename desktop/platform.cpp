#include "desktop/platform.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#ifdef Q_OS_UNIX
#include <langinfo.h>
#include <strings.h>
#include <unistd.h>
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

// Whether the environment names a display, X11's or Wayland's, for Qt to open a window on.
bool desktopNamed() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

#endif

// While Qt starts, what it and the libraries under it write to the standard error ("could not
// connect to display", the plug-in it could not load, Wayland's own complaints) is held in a
// file: written out once Qt has started, dropped when it cannot start, for the program's own
// words instead, and Qt's lines after them where there was a desktop to start on
// (tests/without_a_desktop.sh, tests/start_up_test.sh). Qt's message handler takes no
// context: this is its state.
struct HeldStart {
    std::FILE* file = nullptr;
    int original = -1;   // the program's own standard error meanwhile
    std::string qtLines; // what Qt said meanwhile
    const StartFailures* say = nullptr;
};
HeldStart held;

void holdStandardError() {
#ifdef Q_OS_UNIX // on Windows, Qt shows a start that fails in a message box of its own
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
    held.file = file;
    held.original = original;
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
    held.file = nullptr;
#endif
}

// Qt's reason for a start that failed, without its advice, which is to reinstall the
// program: the paragraph that names the platform plug-ins there are.
std::string_view withoutAdvice(std::string_view reason) {
    const std::size_t paragraph = reason.rfind("\n\n");
    return paragraph == std::string_view::npos ? reason : reason.substr(paragraph + 2);
}

void sayWhatFailedToStart(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    if (type != QtFatalMsg) {
        held.qtLines.append(line.constData()).append("\n");
        std::fprintf(stderr, "%s\n", line.constData());
        return;
    }
    releaseStandardError(false);
    const StartFailures& say = *held.say;
#ifdef Q_OS_UNIX
    if (!desktopNamed()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(say.noDesktop.size()),
                     say.noDesktop.data());
        std::_Exit(EXIT_FAILURE);
    }
#endif
    // There is a desktop, and Qt cannot start on it as asked: a platform it has no plug-in
    // for, a plug-in that cannot load, a display that is not there. Qt's own lines say which.
    const std::string reason = message.trimmed().toStdString();
    const std::string_view platforms = withoutAdvice(reason);
    std::fprintf(stderr, "%.*s\n%s%.*s\n", static_cast<int>(say.cannotStart.size()),
                 say.cannotStart.data(), held.qtLines.c_str(), static_cast<int>(platforms.size()),
                 platforms.data());
    // Qt would abort(), with a core dump.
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

PlatformStart::PlatformStart(const StartFailures& say) {
#ifdef Q_OS_UNIX
    takeUtf8Characters();
    launchNoSessionBus();
#endif
    held.say = &say;
    holdStandardError();
    qInstallMessageHandler(sayWhatFailedToStart);
}

void platformStarted() {
    qInstallMessageHandler(nullptr);
    releaseStandardError(true);
    held = {};
    leaveWaylandWithoutTeardown();
}

} // namespace desktop
