#include "window/application.h"

#include "accessibility/factory.h"
#include "accessibility/quiet_caret.h"
#include "desktop/fonts.h"
#include "desktop/style.h"
#include "desktop/translations.h"
#include "window/command_line.h"
#include "window/form1.h"

#include <QDirIterator>
#include <QIcon>

namespace window {
namespace {

constexpr desktop::StartFailures startFailures{noDesktop, cannotStart};

// The program's own copy of its icon: the SVG, and where the toolkit draws no SVG, the same
// drawn at fixed sizes beside it.
QIcon builtInIcon() {
    QIcon icon;
    for (QDirIterator files(QStringLiteral(":/icons"), QDir::Files); files.hasNext();)
        icon.addFile(files.next());
    return icon;
}

} // namespace

Application::Application(int& argc, char** argv)
    : desktop::PlatformStart(startFailures)
    , QApplication(argc, argv) {
    desktop::platformStarted();
    setUpApplication();
}

void setUpApplication() {
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    // The theme's icon where the program is installed, its own copy where it is not.
    QApplication::setWindowIcon(QIcon::fromTheme(QLatin1String(applicationId), builtInIcon()));
    desktop::loadToolkitTranslations(QLocale(QLocale::French, QLocale::France));
    desktop::addBuiltInFonts();
    desktop::followTheColourScheme();
    accessibility::installAccessibility<Form1>();
    accessibility::reportOnlyFocusedCarets();
}

} // namespace window
