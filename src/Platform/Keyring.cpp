/*
 * Keeps secrets in the user's Secret Service through libsecret's blocking calls. lookup and count
 * go through search, which fills a Search that frees the items; store and remove use libsecret's
 * password functions. They share one schema and one attribute, and this is what lets the others
 * find an item written by store. The calling thread waits for the service, in lookup possibly
 * while the user answers an unlock prompt.
 */
#include "Platform/Keyring.h"

#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"

#include <libsecret/secret.h>

namespace {
using SecretValuePtr = GOwned<SecretValue, secret_value_unref>;
// Items are matched by this attribute name, so changing it would hide the ones already stored.
const char* const kTagAttribute = "application-tag";

// The attribute list ends at the null entry. With SECRET_SCHEMA_NONE the schema's name takes part
// in matching, so an item of another schema with the same tag is not touched.
const SecretSchema* schema() {
    static const SecretSchema schema = {"org.mivo.browser.VaultKey",
                                        SECRET_SCHEMA_NONE,
                                        {{kTagAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// The items carrying the tag, locked ones included. Unlocked items have their secret loaded;
// locked ones are offered to the service for unlocking (which may ask the user) first.
struct Search {
    GList* items = nullptr;
    std::string error;
    // Tells an empty result from a failed search, since both leave items null.
    bool answered = false;
    Search() = default;
    // A copy would free the same list twice.
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;
    ~Search() { g_list_free_full(items, g_object_unref); }
};

void search(const std::string& tag, SecretSearchFlags flags, Search& result) {
    GErrorOut error;
    auto service =
        GObjectPtr<SecretService>::adopt(secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, error.out()));
    if (!service) {
        result.error = error.message();
        return;
    }
    GOwned<GHashTable, g_hash_table_unref> attributes(g_hash_table_new(g_str_hash, g_str_equal));
    // The table has no destroy functions and only borrows both strings, so tag must stay alive
    // until the search returns.
    g_hash_table_insert(attributes.get(), const_cast<char*>(kTagAttribute), const_cast<char*>(tag.c_str()));
    // Without SECRET_SEARCH_ALL libsecret stops at the first match, and count could not exceed 1.
    result.items = secret_service_search_sync(service.get(), schema(), attributes.get(),
                                              static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | flags),
                                              nullptr, error.out());
    if (error) {
        result.error = error.message();
        return;
    }
    result.answered = true;
}
} // namespace

// Status starts as Unavailable, so an early return that only sets the error already reports the
// right state. With several matches the first item is used.
Keyring::Lookup SecretServiceKeyring::lookup(const std::string& tag) {
    Search found;
    search(tag, static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS), found);
    Lookup result;
    if (!found.answered) {
        result.error = found.error;
        return result;
    }
    if (!found.items) {
        result.status = Status::NotFound;
        return result;
    }
    auto* item = static_cast<SecretItem*>(found.items->data);
    // An item can still be locked after the unlock attempt, for example when the user dismisses
    // the prompt.
    if (secret_item_get_locked(item)) {
        result.error = "the keyring is locked";
        return result;
    }
    SecretValuePtr value(secret_item_get_secret(item));
    if (!value) {
        result.error = "the item's secret could not be read";
        return result;
    }
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    // The explicit length keeps zero bytes inside a binary secret.
    result.secret.assign(bytes, length);
    result.status = Status::Found;
    return result;
}

bool SecretServiceKeyring::store(const std::string& tag, const std::string& label,
                                 const std::string& secret) {
    SecretValuePtr value(
        secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "application/octet-stream"));
    GErrorOut error;
    gboolean stored =
        secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(),
                                          nullptr, error.out(), kTagAttribute, tag.c_str(), nullptr);
    return stored == TRUE;
}

bool SecretServiceKeyring::remove(const std::string& tag) {
    GErrorOut error;
    // The call's own result is also false when nothing matched, so success is judged by the error:
    // removing an absent tag gives true.
    secret_password_clear_sync(schema(), nullptr, error.out(), kTagAttribute, tag.c_str(), nullptr);
    return !error;
}

int SecretServiceKeyring::count(const std::string& tag) {
    Search found;
    // Asks for neither unlocking nor secrets, as counting needs only the items.
    search(tag, SECRET_SEARCH_NONE, found);
    return found.answered ? static_cast<int>(g_list_length(found.items)) : -1;
}
