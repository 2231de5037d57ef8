#include "Platform/Engine/ContentFilterStore.h"

#include "Platform/AppDirs.h"

#include <webkit/webkit.h>

namespace {
using Done = std::function<void(ContentFilter, std::string)>;

void saved(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Done> done(static_cast<Done*>(data));
    GError* error = nullptr;
    WebKitUserContentFilter* filter = webkit_user_content_filter_store_save_finish(
        WEBKIT_USER_CONTENT_FILTER_STORE(source), result, &error);
    std::string reason = error ? error->message : "";
    g_clear_error(&error);
    ContentFilter compiled;
    if (filter)
        compiled = ContentFilter(filter, webkit_user_content_filter_unref);
    (*done)(std::move(compiled), std::move(reason));
}
} // namespace

ContentFilterStore::ContentFilterStore(const std::string& folder) : m_folder(folder) {
    AppDirs::ensureDir(folder);
    m_store = webkit_user_content_filter_store_new(folder.c_str());
}

ContentFilterStore::~ContentFilterStore() {
    g_object_unref(m_store);
}

void ContentFilterStore::compile(const std::string& identifier, const std::string& ruleText, Done done) {
    GBytes* bytes = g_bytes_new(ruleText.data(), ruleText.size());
    // The engine's task holds the store until it completes.
    webkit_user_content_filter_store_save(m_store, identifier.c_str(), bytes, nullptr, saved,
                                          new Done(std::move(done)));
    g_bytes_unref(bytes);
}
