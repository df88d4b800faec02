#include "application.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    sayWhenThereIsNoDesktop();
    const QApplication application(argc, argv);
    setUpApplication();
    Form1 window;
    window.show();
    return QApplication::exec();
}
