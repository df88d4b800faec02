#include "window/application.h"
#include "window/command_line.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = window::answerCommandLine(argc, argv))
        return *status;
    window::Application application(argc, argv);
    window::Form1 form1;
    form1.show();
    return QApplication::exec();
}
