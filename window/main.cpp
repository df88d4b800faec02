#include "desktop/platform.h"
#include "window/application.h"
#include "window/command_line.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const auto answer =
            window::answerBeforeQt(window::argumentsOf(argc, argv), window::environment()))
        return window::writeOut(*answer);
    desktop::prepareForQt();
    QApplication application(argc, argv); // takes Qt's options out of the arguments
    desktop::platformStarted();
    if (const auto refused = window::refusalOfTheRest(window::argumentsOf(argc, argv)))
        return window::writeOut(*refused);
    window::setUpApplication();
    window::Form1 form1;
    form1.show();
    return QApplication::exec();
}
