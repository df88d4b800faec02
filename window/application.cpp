#include "application.h"

#include "accessibility.h"
#include "form1.h"
#include "translations.h"

#include <QApplication>
#include <QIcon>

void setUpApplication() {
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    // The theme's icon where the program is installed, its own copy where it is not.
    QApplication::setWindowIcon(QIcon::fromTheme(
        QLatin1String(applicationId),
        QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(applicationId)))));
    runtime::loadToolkitTranslations(QLocale(QLocale::French, QLocale::France));
    runtime::installAccessibility<Form1>();
}
