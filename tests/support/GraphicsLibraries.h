#pragma once

// GTK's display set-up first tries EGL on strict terms: Mesa's EGL loads its DRI driver, GTK
// turns EGL down and the driver is unloaded again, then GLX loads it anew. The unloaded copy
// leaves a block it still pointed at, and with the module gone the leak report names no library
// a suppression could match. The test programs therefore keep every graphics vendor library
// mapped once loaded (see the dlclose in GraphicsLibraries.cpp), so whatever such a library
// holds at exit is reported, if at all, under its own name.
bool isGraphicsVendorLibrary(const char* path);
// Links the dlclose above into a test program; call once from main().
void keepGraphicsLibrariesLoaded();
