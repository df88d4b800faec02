#pragma once

// The program's start: build its one window, show it, run the event loop until it closes.

#include <QApplication>

namespace runtime {

template <class Window> int startUp(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    Window window;
    window.show();
    return QApplication::exec();
}

} // namespace runtime
