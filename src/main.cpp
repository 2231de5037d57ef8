#include "OndrelApp.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Diagnostics reach a log or a pipe line by line, as they happen, not when the process ends.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The web engine reads these when its first object is made; setenv is only safe while no
    // other thread can read the environment.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "0", 1);
    setenv("WEBKIT_FORCE_COMPLEX_TEXT", "0", 1);
    return OndrelApp::start(argc, argv);
}
