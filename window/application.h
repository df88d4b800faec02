#pragma once

// What the program sets up once its application object exists and before it makes its window:
// who it is to the desktop, its icon, the toolkit's texts in French whatever the system's
// language, since the window is French, its fonts, its style and its accessibility.

namespace window {

// The application id, set once in CMakeLists.txt: it names the desktop entry, the AppStream
// metainfo and the icon.
inline constexpr char applicationId[] = FACTEURS_APPLICATION_ID;

// Once Qt has started; the tests call it on QtTest's own application.
void setUpApplication();

} // namespace window
