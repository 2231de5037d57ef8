#pragma once

// The application entry. The main window arrives with the browsing canvas; until then the
// program only reports that there is nothing to show.
class OndrelApp {
public:
    static int run(int argc, char** argv);
};
