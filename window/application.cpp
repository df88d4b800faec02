#include "window/application.h"

#include "accessibility/factory.h"
#include "accessibility/quiet_caret.h"
#include "desktop/fonts.h"
#include "desktop/style.h"
#include "desktop/translations.h"
#include "window/form1.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

namespace window {
namespace {

// The program's own copy of its icon: the SVG, and where the toolkit draws no SVG, the same
// drawn at fixed sizes beside it.
QIcon builtInIcon() {
    QIcon icon;
    for (QDirIterator files(QStringLiteral(":/icons"), QDir::Files); files.hasNext();)
        icon.addFile(files.next());
    return icon;
}

// The theme's icon where the program is installed, which puts its SVG in hicolor, the theme
// every other falls back on; its own copy where it is not. Asked for an id that no theme has,
// Qt's icon loader looks in every folder of every theme, hundreds in hicolor alone.
QIcon programIcon() {
#ifdef Q_OS_WIN
    // Windows has no icon themes, and the folders where Qt would look for one include
    // C:\ProgramData, which every user may write.
    return builtInIcon();
#else
    const QString id = QLatin1String(applicationId);
    const bool installed = !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                   "icons/hicolor/scalable/apps/" + id + ".svg")
                                .isEmpty();
    return installed ? QIcon::fromTheme(id, builtInIcon()) : builtInIcon();
#endif
}

// The icon is drawn from its SVG by a plugin and a library loaded for it: the window is shown
// first, and the desktop hears of its icon just after.
class IconAfterFirstPaint final : public QObject {
public:
    explicit IconAfterFirstPaint(QObject* application)
        : QObject(application) {
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(programIcon());
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void setUpApplication() {
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    new IconAfterFirstPaint(QCoreApplication::instance());
    desktop::loadToolkitTranslations(QLocale(QLocale::French, QLocale::France));
    desktop::addBuiltInFonts();
    desktop::followTheColourScheme();
    accessibility::installAccessibility<Form1>();
    accessibility::reportOnlyFocusedCarets();
}

} // namespace window
