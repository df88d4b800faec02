#pragma once

// What the program does for the platforms it runs on that Qt does not do itself: each
// work-around here, with the Qt versions where it is seen and the test that shows it, and
// nowhere else in the program.
//
// Before the application object (prepareForQt):
//   - the locale's characters are UTF-8 before Qt reads the locale;
//   - no session bus is launched where there is none;
//   - a start that fails, which Qt ends with a core dump, is told in the program's words, and
//     ends with status 1.
// Once it exists (platformStarted): Qt's messages are Qt's again, and on Wayland the program
// leaves without the teardown that can hang.

namespace desktop {

void prepareForQt();

void platformStarted();

} // namespace desktop
