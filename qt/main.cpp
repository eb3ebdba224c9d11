#include "qt/TovrelApp.h"

int main(int argc, char** argv) {
    CTovrelApp application(argc, argv);
    application.InitInstance();
    return 0;
}
