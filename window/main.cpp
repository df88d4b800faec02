#include "window/application.h"
#include "window/command_line.h"
#include "window/form1.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = window::answerCommandLine(argc, argv))
        return *status;
    window::sayWhenThereIsNoDesktop();
    const QApplication application(argc, argv);
    window::setUpApplication();
    const int status = [] {
        window::Form1 form1;
        form1.show();
        return QApplication::exec();
    }();
    // Qt 6.4's wayland plugin (seen with Debian 12's qt6-wayland 6.4.2) can hang for ever in the
    // application's teardown: ~QWaylandDisplay waits for its event thread, which waits in
    // wl_display_read_events() for a read that never comes; gdb shows both threads there. It
    // hangs in about one close in three with the program on one CPU, as tests/closing_test.sh
    // runs it. Once the window is gone nothing is left to save, and the system releases what
    // the teardown would, so on Wayland the program leaves without it, whichever Qt it runs on.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        std::_Exit(status);
    return status;
}
