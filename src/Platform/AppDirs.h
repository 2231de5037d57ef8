#pragma once

#include <string>

// Where the browser keeps its files: config, data and cache folders, each ending in "mivo".
// GLib caches the XDG variables on first use, so tests build one on a temporary home instead of
// relying on the environment.
class AppDirs {
public:
    AppDirs(std::string configDir, std::string dataDir, std::string cacheDir);

    // The folders under the user's XDG config, data and cache dirs.
    static const AppDirs& standard();
    // All three under one root (root/config/mivo, root/data/mivo, root/cache/mivo).
    static AppDirs underRoot(const std::string& root);

    const std::string& configDir() const { return m_configDir; }
    const std::string& dataDir() const { return m_dataDir; }
    const std::string& cacheDir() const { return m_cacheDir; }

    // Makes the folder and its parents (mode 0700); false when that fails.
    static bool ensureDir(const std::string& path);

private:
    std::string m_configDir;
    std::string m_dataDir;
    std::string m_cacheDir;
};
