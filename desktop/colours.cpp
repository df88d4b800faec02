#include "desktop/colours.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// WCAG 2's relative luminance of an sRGB colour.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The luminance at which black and white stand equally far, (1 + 0.05) / (L + 0.05) =
// (L + 0.05) / 0.05: above it a darker text reads best.
constexpr double middleLuminance = 0.1791;

// Full reds, from the lightness of the usual dark red (#a40000) down to black, and from a light
// red (#ff6666) up to white. Along either road the contrast with the background only grows, and
// its end, black or white, stands at least 4.58:1 against any background on its side.
constexpr double darkRedLightness = 0.32;
constexpr double lightRedLightness = 0.70;
constexpr double step = 0.01;

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const auto [darker, lighter] = std::minmax({luminance(first), luminance(second)});
    return (lighter + 0.05) / (darker + 0.05);
}

bool isDark(const QColor& colour) {
    return luminance(colour) <= middleLuminance;
}

QColor errorColour(const QColor& background) {
    const bool darkText = !isDark(background);
    const double towardsBlackOrWhite = darkText ? -step : step;
    for (double lightness = darkText ? darkRedLightness : lightRedLightness;;
         lightness = std::clamp(lightness + towardsBlackOrWhite, 0.0, 1.0)) {
        const QColor red = QColor::fromHslF(0, 1, lightness);
        if (contrastRatio(red, background) >= legibleContrast || lightness == 0.0 ||
            lightness == 1.0)
            return red;
    }
}

} // namespace desktop
