#pragma once

// The toolkit's own texts, those of its context menus and standard dialogs, in the program's
// language rather than the system's: without it, a French window would show English menus on
// a system set to English, or to any language but French.

#include <QLocale>

namespace desktop {

// Loads Qt's catalogue for the language from Qt's translations folder, or else the copy built
// into the program's resources under :/translations, where the system has none (Windows).
// Without either, the toolkit's texts stay in English: a missing catalogue is no reason not to
// start.
void loadToolkitTranslations(const QLocale& language);

} // namespace desktop
