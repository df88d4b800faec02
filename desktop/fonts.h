#pragma once

// Fonts that the program carries in its resources, for systems that do not have them: on
// Windows, the window's font, without which its texts would be drawn in another font than the
// one its fixed layout was made for, and cut.

namespace desktop {

// Makes every font under :/fonts known to the application, so that a widget that names one of
// them gets it. Without any there, it does nothing.
void addBuiltInFonts();

} // namespace desktop
