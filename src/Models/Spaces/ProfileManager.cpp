/*
 * Keeps the ordered lists of spaces and groups, and beside them a map of live tab models keyed by
 * space id. An edit alters the list in memory, writes that list whole, and then emits the change
 * signal, so listeners see the finished state. Putting a space to sleep copies its tabs into the
 * list and drops its model; waking it builds a new model from the list. A model asked for but not
 * yet live waits in a second map until a job on the main queue moves it over.
 */
#include "Models/Spaces/ProfileManager.h"

#include "Models/Settings/UserAgents.h"
#include "Models/Spaces/ProfileCoding.h"
#include "Models/Spaces/TintPreset.h"
#include "Platform/Diagnostics.h"
#include "Platform/MainQueue.h"
#include "Platform/OffsetMove.h"
#include "Platform/Utf8.h"

#include <algorithm>

namespace {
// Text that is not UTF-8 would make every later encoding of the list fail: made valid on entry.
Profile validProfile(Profile profile) {
    for (std::string* text : {&profile.name, &profile.userAgent, &profile.icon, &profile.tintColorHex})
        *text = Utf8::makeValid(*text);
    for (auto& tab : profile.savedTabs) {
        tab.urlString = Utf8::makeValid(tab.urlString);
        tab.title = Utf8::makeValid(tab.title);
    }
    return profile;
}

ProfileGroup validGroup(ProfileGroup group) {
    group.name = Utf8::makeValid(group.name);
    group.icon = Utf8::makeValid(group.icon);
    return group;
}
} // namespace

ProfileManager::ProfileManager(Preferences& preferences, WebsiteDataStoreProvider& dataStores)
    : m_dataStores(dataStores), m_profileStore(preferences, storageKey),
      m_groupStore(preferences, groupsKey) {
    loadProfiles();
    loadGroups();
    // The list is empty when no spaces were loaded or when the stored list has none in it. A
    // "Default" space is then made and saved, so the manager starts with at least one.
    if (!m_profiles.empty())
        return;
    Profile space;
    space.id = Uuid::random();
    space.name = "Default";
    space.userAgent = kDefaultDesktopUserAgent;
    space.isPersistent = true;
    space.icon = "globe";
    space.tintColorHex = TintPreset::all().front().hex;
    m_viewModels[space.id] = std::make_shared<BrowserViewModel>(space);
    m_profiles.push_back(space);
    saveProfiles();
}

ProfileManager::~ProfileManager() = default;

void ProfileManager::loadProfiles() {
    auto loaded = m_profileStore.load(ProfileCoding::decodeProfiles);
    if (!loaded.value)
        return;
    m_profiles = std::move(*loaded.value);
    // A sleeping space gets no model here; its tabs stay in the list until it is woken.
    for (const auto& profile : m_profiles)
        if (!profile.isSleeping)
            m_viewModels[profile.id] = std::make_shared<BrowserViewModel>(profile);
}

void ProfileManager::loadGroups() {
    if (auto loaded = m_groupStore.load(ProfileCoding::decodeGroups); loaded.value)
        m_groups = std::move(*loaded.value);
}

// Writes the whole list whatever changed. A failure is only printed: the change stays in memory,
// and the next save takes it along.
void ProfileManager::saveProfiles() {
    auto text = ProfileCoding::encodeProfiles(m_profiles);
    if (!text || !m_profileStore.write(*text))
        printDiagnostic("Failed to save spaces");
}

void ProfileManager::saveGroups() {
    auto text = ProfileCoding::encodeGroups(m_groups);
    if (!text || !m_groupStore.write(*text))
        printDiagnostic("Failed to save space groups");
}

std::optional<std::size_t> ProfileManager::position(const Uuid& id) const {
    auto found =
        std::find_if(m_profiles.begin(), m_profiles.end(), [&](const Profile& p) { return p.id == id; });
    if (found == m_profiles.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - m_profiles.begin());
}

// The pointer goes into the list itself, so it holds only until a space is next added, removed or
// moved. Null when no space has the id.
const Profile* ProfileManager::profile(const Uuid& id) const {
    auto at = position(id);
    return at ? &m_profiles[*at] : nullptr;
}

const ProfileGroup* ProfileManager::group(const Uuid& id) const {
    auto found =
        std::find_if(m_groups.begin(), m_groups.end(), [&](const ProfileGroup& g) { return g.id == id; });
    return found == m_groups.end() ? nullptr : &*found;
}

// Finds the space's model or makes one. A new model is parked as pending and goes live in a queued
// job, so the lookup itself neither alters the live map nor emits the signal.
std::shared_ptr<BrowserViewModel> ProfileManager::viewModel(const Profile& profile) {
    if (auto found = m_viewModels.find(profile.id); found != m_viewModels.end())
        return found->second;
    // A second miss before the queued store runs gets the same list, never a second live one.
    if (auto pending = m_pendingViewModels.find(profile.id); pending != m_pendingViewModels.end())
        return pending->second;
    auto made = std::make_shared<BrowserViewModel>(profile);
    m_pendingViewModels[profile.id] = made;
    MainQueue::post(m_life.guard([this, id = profile.id] {
        // Takes the entry out whatever the checks below decide. It may be gone already, since
        // sleeping, waking and removing a space drop it.
        auto pending = m_pendingViewModels.extract(id);
        if (pending.empty())
            return;
        // Only an awake space without a live list gets it: a space that went to sleep, was
        // deleted or was woken meanwhile keeps what it has now.
        const Profile* space = findProfile(id);
        if (!space || space->isSleeping || m_viewModels.count(id))
            return;
        m_viewModels[id] = pending.mapped();
        changed.emit();
    }));
    return made;
}

void ProfileManager::addProfile(const std::string& name, const std::string& userAgent, bool isPersistent,
                                const std::string& icon, const std::optional<Uuid>& groupID,
                                const std::string& tintHex) {
    Profile space;
    space.id = Uuid::random();
    space.name = name;
    space.userAgent = userAgent;
    space.isPersistent = isPersistent;
    space.icon = icon;
    space.groupID = groupID;
    space.tintColorHex = tintHex;
    space = validProfile(std::move(space));
    // The model goes in before the signal, so a listener that looks up the new space finds a live
    // one.
    m_viewModels[space.id] = std::make_shared<BrowserViewModel>(space);
    m_profiles.push_back(space);
    saveProfiles();
    changed.emit();
}

void ProfileManager::removeProfile(const std::set<std::size_t>& positions) {
    // The set is sorted, so its last element is the largest. One position out of range refuses the
    // whole call before anything is erased.
    if (positions.empty() || *positions.rbegin() >= m_profiles.size())
        return;
    // The models go first, while the positions still point at the right spaces.
    for (auto position : positions) {
        m_viewModels.erase(m_profiles[position].id);
        m_pendingViewModels.erase(m_profiles[position].id);
    }
    // Works from the highest position down, because an erase shifts what follows it. Removing 1
    // and 3 of five spaces takes 3, then 1; in the other order, position 3 would by then hold the
    // space that was at 4.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        m_profiles.erase(m_profiles.begin() + static_cast<std::ptrdiff_t>(*it));
    saveProfiles();
    changed.emit();
}

// Replaces the whole space, saved tabs, group and sleep flag included, so the argument should
// start from a current copy. Only the list changes here, not the map of models.
void ProfileManager::updateProfile(const Profile& profile) {
    Profile* space = findProfile(profile.id);
    if (!space)
        return;
    *space = validProfile(profile);
    saveProfiles();
    changed.emit();
}

void ProfileManager::moveProfiles(const std::set<std::size_t>& offsets, std::size_t destination) {
    if (!moveOffsets(m_profiles, offsets, destination))
        return;
    saveOrder();
    changed.emit();
}

void ProfileManager::saveOrder() {
    saveProfiles();
}

void ProfileManager::addGroup(const std::string& name, const std::string& icon) {
    m_groups.push_back(validGroup({Uuid::random(), name, icon, true}));
    saveGroups();
    changed.emit();
}

void ProfileManager::updateGroup(const ProfileGroup& group) {
    ProfileGroup* found = findGroup(group.id);
    if (!found)
        return;
    *found = validGroup(group);
    saveGroups();
    changed.emit();
}

void ProfileManager::removeGroup(const Uuid& id) {
    // The spaces stay and only lose their membership. That is stored with the space, not with the
    // group, so both lists have to be saved.
    for (auto& profile : m_profiles)
        if (profile.groupID == id)
            profile.groupID.reset();
    std::erase_if(m_groups, [&](const ProfileGroup& g) { return g.id == id; });
    saveGroups();
    saveProfiles();
    changed.emit();
}

// Looks at the group field alone: a space whose group id matches no group in the list is left out
// here, but unfiledProfiles returns it.
std::vector<Profile> ProfileManager::ungroupedProfiles() const {
    std::vector<Profile> result;
    std::copy_if(m_profiles.begin(), m_profiles.end(), std::back_inserter(result),
                 [](const Profile& p) { return !p.groupID; });
    return result;
}

std::vector<Profile> ProfileManager::unfiledProfiles() const {
    std::vector<Profile> result;
    std::copy_if(m_profiles.begin(), m_profiles.end(), std::back_inserter(result), [this](const Profile& p) {
        return !p.groupID || std::none_of(m_groups.begin(), m_groups.end(),
                                          [&](const ProfileGroup& g) { return g.id == *p.groupID; });
    });
    return result;
}

void ProfileManager::toggleSleep(const Uuid& profileID) {
    Profile* space = findProfile(profileID);
    if (!space)
        return;
    space->isSleeping = !space->isSleeping;
    if (!space->isSleeping) {
        // Built from the space as it stands in the list, with the tabs saved there.
        m_viewModels[profileID] = std::make_shared<BrowserViewModel>(*space);
    } else {
        // The snapshot reads the tabs from the live model, so it must come before the erase.
        takeSnapshot(*space);
        m_viewModels.erase(profileID);
    }
    // A pending model was made before the flip. Left in place, it could still be handed out for a
    // space that is now asleep.
    m_pendingViewModels.erase(profileID);
    saveProfiles();
    changed.emit();
}

void ProfileManager::takeSnapshot(Profile& space) {
    auto found = m_viewModels.find(space.id);
    // Without a live model the tabs saved earlier are kept, not cleared. This covers an awake
    // space whose model is still pending.
    if (found == m_viewModels.end())
        return;
    auto [tabs, active] = found->second->snapshotTabState();
    space.savedTabs = std::move(tabs);
    space.activeTabId = active;
    space = validProfile(std::move(space));
}

// Sleeping spaces are skipped, as their saved tabs are already the ones to keep. The snapshots go
// out in a single write, and no change signal is emitted.
void ProfileManager::storeOpenTabs() {
    for (auto& space : m_profiles)
        if (!space.isSleeping)
            takeSnapshot(space);
    saveProfiles();
}

// A persistent space gets its store by its id; an ephemeral one is requested without an id, so
// nothing here ties it to the space.
WebsiteDataStorePtr ProfileManager::dataStore(const Profile& profile) {
    return profile.isPersistent ? m_dataStores.persistentStore(profile.id) : m_dataStores.ephemeralStore();
}
