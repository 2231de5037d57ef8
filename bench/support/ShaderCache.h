#pragma once

#include <string>

class TempHome;

// One warm Mesa shader cache for launches on fresh homes. Each launch gets a copy of it as a
// real folder of its own home's cache: the engine's sandboxed web processes see only their
// home's own folders, so a link to a folder elsewhere would leave them without a cache.
class ShaderCache {
public:
    explicit ShaderCache(std::string folder) : m_folder(std::move(folder)) {}

    // Copies the warm cache into the home, where its XDG_CACHE_HOME names it; false on failure.
    bool seed(const TempHome& home) const;
    // Takes what a launch on the home added back into the warm cache (after it has stopped).
    bool keep(const TempHome& home) const;

private:
    std::string m_folder;
};
