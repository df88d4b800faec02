#pragma once

// A style that draws the colour scheme the desktop asks for.

namespace desktop {

// Windows 10's style, windowsvista, draws light only: with Windows set to dark apps, Qt gives it
// its light palette all the same. Then, and for as long as Windows stays dark, the application
// takes Qt's Fusion style, which draws Qt's dark palette; back to light, it has windowsvista
// again. Any other style, windows11 on Windows 11 or a Linux desktop's, is left as it is.
void followTheColourScheme();

} // namespace desktop
