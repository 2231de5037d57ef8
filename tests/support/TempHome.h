#pragma once

#include "Platform/AppDirs.h"
#include "Platform/Preferences.h"

#include <memory>
#include <string>

// A temporary home for one test: its own config, data and cache folders and preferences store,
// removed at the end.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& root() const { return m_root; }
    const AppDirs& dirs() const { return m_dirs; }
    Preferences& preferences() { return *m_preferences; }
    // A fresh store on the same folders, as after a restart.
    std::unique_ptr<Preferences> reopenPreferences() const;
    // From now on the preferences store takes no write (nor read), as on a full disk, for any
    // user: a file stands where its folder was, which is kept aside. allowWrites() puts it back.
    void refuseWrites();
    void allowWrites();

    static std::string readFile(const std::string& path);
    static void writeFile(const std::string& path, const std::string& contents);

private:
    std::string m_root;
    AppDirs m_dirs;
    std::unique_ptr<Preferences> m_preferences;
};
