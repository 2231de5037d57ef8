#pragma once

#include "Platform/Uuid.h"

#include <glib-object.h>

#include <memory>

// The website data (cookies, storage, caches) a web view is made with.
class WebsiteDataStore {
public:
    virtual ~WebsiteDataStore() = default;
    virtual bool isPersistent() const = 0;
    // The engine's network session behind the store, as its GObject; null for stores that have
    // no engine behind them.
    virtual GObject* networkSession() const = 0;
};

using WebsiteDataStorePtr = std::shared_ptr<WebsiteDataStore>;

// Hands out data stores: one persistent store per space id for the life of the process, and a
// new in-memory store per request.
class WebsiteDataStoreProvider {
public:
    virtual ~WebsiteDataStoreProvider() = default;
    virtual WebsiteDataStorePtr persistentStore(const Uuid& spaceID) = 0;
    virtual WebsiteDataStorePtr ephemeralStore() = 0;
};
