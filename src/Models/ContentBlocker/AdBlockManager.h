#pragma once

#include "Models/Browsing/UserContentSource.h"
#include "Platform/AppDirs.h"
#include "Platform/Clock.h"
#include "Platform/ContentFilters.h"
#include "Platform/LifeToken.h"
#include "Platform/Preferences.h"

#include <sigc++/sigc++.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The content blocker: a curated rule list and a domain list built from a downloaded hosts file,
// compiled by the engine and attached to every new web view while the blocker's switch is on.
// The lists compiled on an earlier start are read back first, so the first web views are made
// with them, while both lists are compiled anew.
class AdBlockManager final : public UserContentSource {
public:
    inline static const std::string enabledKey = "MivoAdBlockEnabled";
    inline static const std::string blocklistDate = "MivoBlocklistDate";
    inline static const std::string curatedIdentifier = "MivoAdShieldCurated";
    inline static const std::string blocklistIdentifier = "MivoAdShieldBlocklist";
    inline static const std::string cacheFileName = "MivoAdsCache.txt";
    // How long a downloaded list is used before it is fetched again.
    static constexpr double kCacheLifetime = 86'400;

    // Starts compiling both lists at once, whatever the switch says; while it is on, starts reading
    // back the lists kept from the last start.
    AdBlockManager(Preferences& preferences, const AppDirs& dirs, const Clock& clock,
                   std::string blocklistURL, ContentFilterCompiler& compiler);
    ~AdBlockManager() override;
    AdBlockManager(const AdBlockManager&) = delete;
    AdBlockManager& operator=(const AdBlockManager&) = delete;

    bool isEnabled() const { return m_isEnabled; }
    void setIsEnabled(bool value);

    // The compiled lists in order of completion, one per identifier.
    std::vector<ContentFilter> contentRuleLists() const;
    std::vector<std::string> compiledIdentifiers() const;
    // A compile, a read of a kept list or the list download is still running.
    bool isBusy() const { return !m_compiling.empty() || !m_loadingKept.empty() || m_fetching; }
    // Runs `then` once the lists kept from the last start are in place, or known not to be kept:
    // at once if they are. The application makes its first web views then, so the blocker's rules
    // hold for the first page as well.
    void whenKeptListsLoaded(std::function<void()> then);

    const std::string& blocklistURL() const { return m_blocklistURL; }
    std::string cacheFilePath() const;

    // Attaches every compiled list while the switch is on.
    void apply(UserContent& content) override;
    std::string fingerprint() const override;

    // The built-in rule list.
    static std::string curatedRules();

    // Emitted after the switch changes or a list has been compiled.
    sigc::signal<void()> changed;

private:
    void loadKeptLists();
    void compileCuratedRules();
    void fetchAndCompileBlocklist();
    void compileDomainsJSON(const std::string& text);
    void compile(const std::string& identifier, const std::string& ruleText);
    void downloaded(bool success, std::string body);
    bool isCacheFresh() const;

    Preferences& m_preferences;
    AppDirs m_dirs;
    const Clock& m_clock;
    std::string m_blocklistURL;
    bool m_isEnabled = true;
    ContentFilterCompiler& m_compiler;
    std::vector<std::pair<std::string, ContentFilter>> m_lists;
    std::set<std::string> m_compiling;
    std::set<std::string> m_loadingKept;
    std::vector<std::function<void()>> m_whenKeptLoaded;
    bool m_fetching = false;
    LifeToken m_life;
};
