#pragma once

#include <string_view>

// The browser's diagnostics: single lines on standard output. Never pass a secret here.
void printDiagnostic(std::string_view line);
