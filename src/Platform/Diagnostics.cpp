/*
 * Turns line breaks into spaces so each call prints one line, and flushes so it appears at once
 * even through a pipe.
 */
#include "Platform/Diagnostics.h"

#include <cstdio>
#include <string>

void printDiagnostic(std::string_view line) {
    std::string text(line);
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    std::fprintf(stdout, "%s\n", text.c_str());
    std::fflush(stdout);
}
