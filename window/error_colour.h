#pragma once

// The colour of an error message on a background of the desktop's palette: a red that keeps at
// least the 4.5:1 contrast that WCAG AA asks of text, a dark red on a light background, a light
// red on a dark one.

#include <QColor>

inline constexpr double legibleContrast = 4.5;

// WCAG 2's contrast ratio, from 1 (the same luminance) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

QColor errorColour(const QColor& background);
