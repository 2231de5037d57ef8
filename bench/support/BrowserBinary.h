#pragma once

#include <cstdlib>
#include <string>

// The browser a benchmark runs: this build's (MIVO_BROWSER_BINARY, which the build defines for the
// benchmarks that run it), or another build's where the environment variable names its path, for
// a look at what a change did.
inline std::string browserBinary(const char* variable) {
    const char* other = std::getenv(variable);
    return other && *other ? other : MIVO_BROWSER_BINARY;
}
