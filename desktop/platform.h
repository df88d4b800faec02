#pragma once

// What the program does for the platforms it runs on that Qt does not do itself: each
// work-around here, with the Qt versions where it is seen and the test that shows it, and
// nowhere else in the program.
//
// Before the application object (a PlatformStart, made first):
//   - the locale's characters are UTF-8 before Qt reads the locale;
//   - no session bus is launched where there is none;
//   - what Qt and the libraries under it write while Qt starts is held, and a start that fails
//     is told in the program's words.
// Once it exists (platformStarted()): what was held is written out, and on Wayland the program
// leaves without the teardown that can hang.

#include <string_view>

namespace desktop {

// What the program says when Qt cannot start, each a line of its own.
struct StartFailures {
    // The environment names no display, X11's or Wayland's, to open a window on.
    std::string_view noDesktop;
    // It names one, and Qt cannot start as asked (-platform, QT_QPA_PLATFORM): said first, then
    // Qt's own lines, such as the platform it has no plug-in for and the platforms there are.
    std::string_view cannotStart;
};

class PlatformStart {
public:
    // The texts are kept until the application object exists: say must outlive this.
    explicit PlatformStart(const StartFailures& say);
};

// Once the application object exists.
void platformStarted();

} // namespace desktop
