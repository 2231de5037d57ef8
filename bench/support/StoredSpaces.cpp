/*
 * Prepares a home before the browser starts on it. One function encodes the spaces and stores them
 * under the profile manager's own key; the other puts a hosts file in the cache folder and its
 * date in the preferences.
 */
#include "support/StoredSpaces.h"

#include "Models/ContentBlocker/AdBlockManager.h"
#include "Models/Settings/UserAgents.h"
#include "Models/Spaces/ProfileCoding.h"
#include "Models/Spaces/ProfileManager.h"
#include "Models/Spaces/TintPreset.h"
#include "Platform/Clock.h"
#include "Platform/Preferences.h"
#include "Platform/StoredList.h"

#include <glib.h>

bool storeSpaces(const AppDirs& dirs, const std::vector<std::vector<std::string>>& tabAddresses) {
    std::vector<Profile> spaces;
    for (const auto& addresses : tabAddresses) {
        Profile space;
        space.id = Uuid::random();
        space.name = "Space " + std::to_string(spaces.size() + 1);
        space.userAgent = kDefaultDesktopUserAgent;
        space.icon = "globe";
        // The size before the push is this space's index; the remainder starts the presets again
        // when they run out.
        space.tintColorHex = TintPreset::all()[spaces.size() % TintPreset::all().size()].hex;
        for (const auto& address : addresses)
            space.savedTabs.push_back({Uuid::random(), address, "Heavy page"});
        // A space with no addresses keeps its default active tab, as front() needs an element.
        if (!space.savedTabs.empty())
            space.activeTabId = space.savedTabs.front().id;
        spaces.push_back(std::move(space));
    }
    auto text = ProfileCoding::encodeProfiles(spaces);
    Preferences preferences(dirs);
    StoredList list(preferences, ProfileManager::storageKey);
    // Nothing is written when encoding gave no text.
    return text && list.write(*text);
}

bool storeFreshBlocklist(const AppDirs& dirs) {
    // A few hosts are enough for the list to be compiled and attached as a full one is.
    const std::string hosts = "0.0.0.0 ads.invalid\n0.0.0.0 tracker.invalid\n0.0.0.0 banners.invalid\n";
    const std::string path = dirs.cacheDir() + "/" + AdBlockManager::cacheFileName;
    Preferences preferences(dirs);
    // The order matters: the folder must exist before the file, and the date is set only once the
    // file is written.
    return AppDirs::ensureDir(dirs.cacheDir()) &&
           g_file_set_contents(path.c_str(), hosts.data(), static_cast<gssize>(hosts.size()), nullptr) &&
           preferences.setDate(AdBlockManager::blocklistDate, Clock::system().now());
}
