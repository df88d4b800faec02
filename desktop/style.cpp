#include "desktop/style.h"

#include <QApplication>
#include <QStyle>
#include <QStyleHints>

#include <memory>

namespace desktop {

void followTheColourScheme() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0) // Qt 6.4 knows no colour scheme, and is light only
    const QLatin1String lightOnly("windowsvista");
    const auto fusionInstead = std::make_shared<bool>(false);
    const auto follow = [lightOnly, fusionInstead] {
        const bool dark = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
        if (dark && QApplication::style()->name() == lightOnly) {
            QApplication::setStyle(QStringLiteral("fusion"));
            *fusionInstead = true;
        } else if (!dark && *fusionInstead) {
            QApplication::setStyle(lightOnly);
            *fusionInstead = false;
        }
    };
    follow();
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp, follow);
#endif
}

} // namespace desktop
