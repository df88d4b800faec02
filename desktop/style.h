#pragma once

// The application's style: the desktop's own, drawn with a focus frame that can be seen, and
// following the colour scheme the desktop asks for. Without it, a keyboard user could not see
// which box has the focus: styles draw the frame faintly, or, around the results box, not at
// all; and a Windows user in dark mode would get a light window.

#include <QString>

class QStyle;

namespace desktop {

// What WCAG 2.2 asks of the focus indicator, as of any part of the interface one needs to see
// (non-text contrast): 3:1 against what is beside it.
inline constexpr double visibleContrast = 3.0;

// The focus frame's width, in pixels at 100 % scale: what WCAG 2.2 asks of a focus indicator's
// area (as thick as a 2 px perimeter).
inline constexpr int focusFrameWidth = 2;

// The application gets STYLE, drawn as it draws itself, but for the frame of the text box that
// has the focus: in the desktop's accent colour (the palette's highlight), made lighter or darker
// until it stands out by visibleContrast from the window and from the box, and focusFrameWidth
// wide. Styles draw it faintly or not at all: Fusion in black on a dark window (1.26:1 on
// Windows' dark), and around the results box not at all. The results box's frame is made as wide,
// where the style's is narrower (1 px in Fusion and windowsvista), so that the box's text area,
// inside that frame, leaves the focus frame whole.
void useStyle(QStyle* style);

// The name of the style the application draws with, under its focus frame ("fusion",
// "windowsvista", "windows11", ...).
QString styleName();

// The style the application has, with its focus frame as above, now and whenever it changes.
// Windows 10's style, windowsvista, draws light only: with Windows set to dark apps, Qt gives it
// its light palette all the same. Then, and for as long as Windows stays dark, the application
// takes Qt's Fusion style, which draws Qt's dark palette; back to light, it has windowsvista
// again. Any other style, windows11 on Windows 11 or a Linux desktop's, is kept.
void followTheColourScheme();

} // namespace desktop
