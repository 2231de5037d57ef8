/*
 * Merges a shader cache folder from the warm store into a launch's home or back again, both ways
 * through copyInto() with the two paths swapped.
 */
#include "support/ShaderCache.h"

#include "support/TempHome.h"

#include <cstdio>
#include <filesystem>

namespace {
constexpr const char* kName = "mesa_shader_cache";

bool copyInto(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::create_directories(to, error);
    // A source that does not exist yet counts as success: with no warm cache, seed() only creates
    // the home's folder and returns true. Files found only in the destination stay.
    if (!error && std::filesystem::exists(from))
        std::filesystem::copy(from, to,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing,
                              error);
    if (error)
        std::fprintf(stderr, "cannot copy the shader cache %s: %s\n", from.c_str(), error.message().c_str());
    return !error;
}

std::filesystem::path inHome(const TempHome& home) {
    // The folder the launched program's XDG_CACHE_HOME names (see LaunchedProgram).
    return std::filesystem::path(home.root()) / "cache" / kName;
}
} // namespace

bool ShaderCache::seed(const TempHome& home) const {
    return copyInto(m_folder, inHome(home));
}

bool ShaderCache::keep(const TempHome& home) const {
    return copyInto(inHome(home), m_folder);
}
