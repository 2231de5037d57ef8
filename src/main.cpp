#include "OndrelApp.h"

int main(int argc, char** argv) {
    return OndrelApp::run(argc, argv);
}
