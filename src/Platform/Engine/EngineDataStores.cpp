/*
 * Wraps WebKit network sessions as website data stores, on disk or in memory. Persistent stores go
 * through a map keyed by space, so repeated requests share one session; ephemeral requests get a
 * new session each time. The engine's default session is wrapped afresh on each call, but its
 * cookie file is set up only once per process.
 */
#include "Platform/Engine/EngineDataStores.h"

#include "Platform/GObjectPtr.h"

#include <webkit/webkit.h>

namespace {
class EngineDataStore final : public WebsiteDataStore {
public:
    EngineDataStore(GObjectPtr<WebKitNetworkSession> session, bool persistent)
        : m_session(std::move(session)), m_persistent(persistent) {}
    bool isPersistent() const override { return m_persistent; }
    GObject* networkSession() const override { return G_OBJECT(m_session.get()); }

private:
    GObjectPtr<WebKitNetworkSession> m_session;
    bool m_persistent;
};

// With a base of /home/u/.cache/mivo, the space's folder is /home/u/.cache/mivo/spaces/ followed
// by the id.
std::string spacesFolder(const std::string& base, const Uuid& id) {
    return base + "/spaces/" + id.string();
}
} // namespace

EngineDataStores::EngineDataStores(const AppDirs& dirs) : m_dirs(dirs) {}
EngineDataStores::~EngineDataStores() = default;

WebsiteDataStorePtr EngineDataStores::persistentStore(const Uuid& spaceID) {
    // Looked up before anything is made, so a second request for the space returns the store whose
    // session already uses its folders.
    auto found = m_persistent.find(spaceID);
    if (found != m_persistent.end())
        return found->second;
    std::string dataDir = spacesFolder(m_dirs.dataDir(), spaceID);
    std::string cacheDir = spacesFolder(m_dirs.cacheDir(), spaceID);
    // Both folders are made before the session is, and before the cookie database is named inside
    // one of them.
    AppDirs::ensureDir(dataDir);
    AppDirs::ensureDir(cacheDir);
    auto session = GObjectPtr<WebKitNetworkSession>::adopt(
        webkit_network_session_new(dataDir.c_str(), cacheDir.c_str()));
    // Without a cookie file the session keeps cookies in memory only and every login is lost at exit.
    std::string cookies = dataDir + "/cookies.sqlite";
    webkit_cookie_manager_set_persistent_storage(webkit_network_session_get_cookie_manager(session.get()),
                                                 cookies.c_str(), WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    auto store = std::make_shared<EngineDataStore>(std::move(session), true);
    // The map keeps its own share, so the session lives as long as this object even after every
    // caller has let go of the store.
    m_persistent.emplace(spaceID, store);
    return store;
}

WebsiteDataStorePtr EngineDataStores::ephemeralStore() {
    return engineEphemeralStore();
}

WebsiteDataStorePtr engineDefaultStore() {
    // The engine keeps ownership of this session, which is why it is retained below and not
    // adopted as a new one is.
    WebKitNetworkSession* session = webkit_network_session_get_default();
    // Its cookies are kept in memory only until a file is named for them (once, in its folder).
    static const bool cookiesStored = [session] {
        WebKitWebsiteDataManager* data = webkit_network_session_get_website_data_manager(session);
        const char* folder = data ? webkit_website_data_manager_get_base_data_directory(data) : nullptr;
        // An ephemeral session, or one with no base folder, has nowhere to keep a cookie file and
        // is left as it is.
        if (!folder || webkit_network_session_is_ephemeral(session))
            return false;
        AppDirs::ensureDir(folder);
        std::string cookies = std::string(folder) + "/cookies.sqlite";
        webkit_cookie_manager_set_persistent_storage(webkit_network_session_get_cookie_manager(session),
                                                     cookies.c_str(),
                                                     WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
        return true;
    }();
    (void)cookiesStored;
    // Each call makes a new wrapper, so two results differ as pointers while their
    // networkSession() is the same object.
    return std::make_shared<EngineDataStore>(GObjectPtr<WebKitNetworkSession>::retain(session),
                                             !webkit_network_session_is_ephemeral(session));
}

WebsiteDataStorePtr engineEphemeralStore() {
    return std::make_shared<EngineDataStore>(
        GObjectPtr<WebKitNetworkSession>::adopt(webkit_network_session_new_ephemeral()), false);
}
