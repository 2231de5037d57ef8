#include "OndrelApp.h"

#include <cstdio>

int OndrelApp::run(int, char**) {
    std::puts("mivo: built; the main window is not there yet, so there is nothing to start.");
    return 0;
}
