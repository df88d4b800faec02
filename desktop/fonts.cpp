#include "desktop/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace desktop {

void addBuiltInFonts() {
    for (QDirIterator files(QStringLiteral(":/fonts"), QDir::Files); files.hasNext();) {
        const QString file = files.next();
        if (QFontDatabase::addApplicationFont(file) < 0)
            qWarning("The built-in font %s could not be read", qPrintable(file));
    }
}

} // namespace desktop
