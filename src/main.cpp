#include "OndrelApp.h"

#include <cstdlib>

int main(int argc, char** argv) {
    // The web engine reads these when its first object is made; setenv is only safe while no
    // other thread can read the environment.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "0", 1);
    setenv("WEBKIT_FORCE_COMPLEX_TEXT", "0", 1);
    return OndrelApp::start(argc, argv);
}
