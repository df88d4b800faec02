#pragma once

// Colours as WCAG 2 measures them, and the colour of an error message on a background of the
// desktop's palette: a red that keeps the 7:1 contrast that WCAG AAA asks of text, a dark red on
// a light background, a light red on a dark one. On a background of middle grey no red reaches
// it; the message is then black or white, which keep more than the 4.5:1 of WCAG AA. Without it,
// a person with low vision could not read the message beside the number box in a dark theme.

#include <QColor>

namespace desktop {

inline constexpr double legibleContrast = 7.0;

// WCAG 2's contrast ratio, from 1 (the same luminance) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// Whether a colour stands nearer black than white, so that light text reads best on it.
bool isDark(const QColor& colour);

QColor errorColour(const QColor& background);

} // namespace desktop
