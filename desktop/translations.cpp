#include "desktop/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace desktop {

void loadToolkitTranslations(const QLocale& language) {
    auto translator = std::make_unique<QTranslator>();
    const auto load = [&](const QString& folder) {
        return translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    };
    if (!load(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !load(QStringLiteral(":/translations")))
        return;
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

} // namespace desktop
