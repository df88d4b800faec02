#include "form1.h"
#include "start_up.h"

int main(int argc, char* argv[]) {
    return runtime::startUp<Form1>(argc, argv);
}
