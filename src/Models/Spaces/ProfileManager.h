#pragma once

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Spaces/Profile.h"
#include "Platform/LifeToken.h"
#include "Platform/Preferences.h"
#include "Platform/StoredList.h"
#include "Platform/WebsiteDataStore.h"

#include <sigc++/sigc++.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The one owner of all spaces and groups, of their stored lists, and of the live tab list of
// every awake space. Made once by the application and handed to the views.
class ProfileManager {
public:
    inline static const std::string storageKey = "SavedBrowserProfiles";
    inline static const std::string groupsKey = "SavedProfileGroups";

    ProfileManager(Preferences& preferences, WebsiteDataStoreProvider& dataStores);
    ~ProfileManager();

    const std::vector<Profile>& profiles() const { return m_profiles; }
    const std::vector<ProfileGroup>& groups() const { return m_groups; }
    const std::map<Uuid, std::shared_ptr<BrowserViewModel>>& viewModels() const { return m_viewModels; }
    // The space with the id: the first in the list, where a stored list names one id twice; none
    // once it is gone.
    const Profile* profile(const Uuid& id) const;
    // Where that space stands in the list; none once it is gone.
    std::optional<std::size_t> position(const Uuid& id) const;
    // The group with the id, the first of them; none once it is gone.
    const ProfileGroup* group(const Uuid& id) const;

    std::shared_ptr<BrowserViewModel> viewModel(const Profile& profile);
    void addProfile(const std::string& name, const std::string& userAgent, bool isPersistent,
                    const std::string& icon, const std::optional<Uuid>& groupID, const std::string& tintHex);
    // Positions out of range do nothing.
    void removeProfile(const std::set<std::size_t>& positions);
    void updateProfile(const Profile& profile);
    // Moves the spaces at the offsets, keeping their order, before the space that stood at the
    // destination (the count means the end), and stores the list through `saveOrder`. Offsets out
    // of range do nothing.
    void moveProfiles(const std::set<std::size_t>& offsets, std::size_t destination);
    // Stores the whole space list in its current order.
    void saveOrder();
    void addGroup(const std::string& name, const std::string& icon);
    void updateGroup(const ProfileGroup& group);
    void removeGroup(const Uuid& id);
    std::vector<Profile> ungroupedProfiles() const;
    // The spaces filed in no group that exists: no group id, or one that names none of the groups
    // (a group list that failed to decode, a group gone elsewhere). Listed with the ungrouped ones
    // so no space drops out of sight; their stored group id is left as it is.
    std::vector<Profile> unfiledProfiles() const;
    void toggleSleep(const Uuid& profileID);
    // Stores the open tabs of every awake space as its snapshot, as putting it to sleep would, so
    // the next start shows them; called when the application quits.
    void storeOpenTabs();
    WebsiteDataStorePtr dataStore(const Profile& profile);

    // Emitted after profiles, groups or viewModels change.
    sigc::signal<void()> changed;

private:
    void loadProfiles();
    void loadGroups();
    void saveProfiles();
    void saveGroups();
    Profile* findProfile(const Uuid& id) { return const_cast<Profile*>(profile(id)); }
    ProfileGroup* findGroup(const Uuid& id) { return const_cast<ProfileGroup*>(group(id)); }
    // Takes the space's live tab list, if it has one, as its stored snapshot.
    void takeSnapshot(Profile& space);

    WebsiteDataStoreProvider& m_dataStores;
    StoredList m_profileStore;
    StoredList m_groupStore;
    std::vector<Profile> m_profiles;
    std::vector<ProfileGroup> m_groups;
    std::map<Uuid, std::shared_ptr<BrowserViewModel>> m_viewModels;
    // Tab lists handed out on a missed lookup, not yet stored into m_viewModels.
    std::map<Uuid, std::shared_ptr<BrowserViewModel>> m_pendingViewModels;
    LifeToken m_life;
};
