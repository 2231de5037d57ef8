/*
 * Builds the three folder paths from GLib's user directories or from a given root; nothing is
 * created on disk until ensureDir is called.
 */
#include "Platform/AppDirs.h"

#include "Platform/GOwned.h"

#include <glib.h>

namespace {
std::string join(const std::string& a, const char* b) {
    return takeText(g_build_filename(a.c_str(), b, nullptr));
}
} // namespace

AppDirs::AppDirs(std::string configDir, std::string dataDir, std::string cacheDir)
    : m_configDir(std::move(configDir)), m_dataDir(std::move(dataDir)), m_cacheDir(std::move(cacheDir)) {}

const AppDirs& AppDirs::standard() {
    // Built on the first call and kept, so the returned reference stays valid and later calls see
    // the same paths.
    static const AppDirs dirs(join(g_get_user_config_dir(), "mivo"), join(g_get_user_data_dir(), "mivo"),
                              join(g_get_user_cache_dir(), "mivo"));
    return dirs;
}

AppDirs AppDirs::underRoot(const std::string& root) {
    return AppDirs(join(join(root, "config"), "mivo"), join(join(root, "data"), "mivo"),
                   join(join(root, "cache"), "mivo"));
}

bool AppDirs::ensureDir(const std::string& path) {
    // A folder that already exists counts as success and keeps its mode.
    return g_mkdir_with_parents(path.c_str(), 0700) == 0;
}
