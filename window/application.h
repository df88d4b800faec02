#pragma once

// What the program sets up once its application object exists and before it makes its window:
// who it is to the desktop, its icon, the toolkit's texts in French whatever the system's
// language, since the window is French, and its accessibility.

namespace window {

// The application id, set once in CMakeLists.txt: it names the desktop entry, the AppStream
// metainfo and the icon.
inline constexpr char applicationId[] = FACTEURS_APPLICATION_ID;

// Qt ends the program with abort(), and a core dump, when it finds no display to open a window
// on. Called before the application object is made, this has such a failure say in French that
// the program needs a graphical desktop, and nothing else, and end the program with a failure
// status instead. setUpApplication() gives the toolkit its usual messages back, and writes out
// those it gave while it started.
void sayWhenThereIsNoDesktop();

void setUpApplication();

} // namespace window
