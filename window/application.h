#pragma once

// The program's application object, and what it sets up once it exists and before it makes its
// window: who it is to the desktop, its icon, the toolkit's texts in French whatever the
// system's language, since the window is French, and its accessibility.

#include "desktop/platform.h"

#include <QApplication>

namespace window {

// The application id, set once in CMakeLists.txt: it names the desktop entry, the AppStream
// metainfo and the icon.
inline constexpr char applicationId[] = FACTEURS_APPLICATION_ID;

// Qt's application object, with the platform made ready before it (desktop/platform.h): a
// start that fails is told in French, and ends the program with a failure status instead of a
// core dump.
class Application : private desktop::PlatformStart, public QApplication {
public:
    Application(int& argc, char** argv);
};

// What Application sets up once Qt has started; tests call it on QtTest's own application.
void setUpApplication();

} // namespace window
