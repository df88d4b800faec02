#include "fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace runtime {

void addBuiltInFonts() {
    for (QDirIterator files(QStringLiteral(":/fonts"), QDir::Files); files.hasNext();)
        if (QFontDatabase::addApplicationFont(files.next()) < 0)
            qWarning("The built-in font %s could not be read", qPrintable(files.filePath()));
}

} // namespace runtime
