#include "application.h"

#include "accessibility.h"
#include "fonts.h"
#include "translations.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

namespace {

// The program's own copy of its icon: the SVG, and where the toolkit draws no SVG, the same
// drawn at fixed sizes beside it.
QIcon builtInIcon() {
    QIcon icon;
    for (QDirIterator files(QStringLiteral(":/icons"), QDir::Files); files.hasNext();)
        icon.addFile(files.next());
    return icon;
}

} // namespace

void setUpApplication() {
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    // The theme's icon where the program is installed, its own copy where it is not.
    QApplication::setWindowIcon(QIcon::fromTheme(QLatin1String(applicationId), builtInIcon()));
    runtime::loadToolkitTranslations(QLocale(QLocale::French, QLocale::France));
    runtime::addBuiltInFonts();
    runtime::installAccessibility();
}
