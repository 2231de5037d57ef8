#pragma once

#include "Platform/AppDirs.h"
#include "Platform/WebsiteDataStore.h"

#include <map>

// Data stores backed by WebKit network sessions. A persistent space's session lives on
// <data>/spaces/<id> and <cache>/spaces/<id>, with its cookies in a file there; it is made once
// and kept, since two sessions must never share one folder.
class EngineDataStores final : public WebsiteDataStoreProvider {
public:
    explicit EngineDataStores(const AppDirs& dirs);
    ~EngineDataStores() override;

    WebsiteDataStorePtr persistentStore(const Uuid& spaceID) override;
    WebsiteDataStorePtr ephemeralStore() override;

private:
    AppDirs m_dirs;
    std::map<Uuid, WebsiteDataStorePtr> m_persistent;
};

// The engine's own default session, for a web view that belongs to no space.
WebsiteDataStorePtr engineDefaultStore();
// A new in-memory session, for a web view that keeps nothing.
WebsiteDataStorePtr engineEphemeralStore();
