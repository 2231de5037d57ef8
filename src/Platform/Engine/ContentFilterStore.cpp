/*
 * Compiles and reloads rule lists through WebKit's asynchronous filter store. Each request moves
 * its callback to the heap and passes it as user data; the matching completion function collects
 * the engine's result and gives both to finish(), which wraps the filter, calls back and frees the
 * callback. The wrapper then owns the filter for as long as someone shares it.
 */
#include "Platform/Engine/ContentFilterStore.h"

#include "Platform/AppDirs.h"
#include "Platform/GOwned.h"

#include <webkit/webkit.h>

namespace {
class EngineContentFilter final : public CompiledContentFilter {
public:
    // Takes over the caller's reference without adding one; the destructor gives it back.
    explicit EngineContentFilter(WebKitUserContentFilter* filter) : m_filter(filter) {}
    ~EngineContentFilter() override { webkit_user_content_filter_unref(m_filter); }
    // A copy would release the same reference a second time.
    EngineContentFilter(const EngineContentFilter&) = delete;
    EngineContentFilter& operator=(const EngineContentFilter&) = delete;

    void addTo(GObject* userContentManager) const override {
        webkit_user_content_manager_add_filter(WEBKIT_USER_CONTENT_MANAGER(userContentManager), m_filter);
    }

private:
    WebKitUserContentFilter* m_filter;
};

// Hands the store's answer on: the list, or none and the engine's reason.
void finish(WebKitUserContentFilter* filter, const GErrorOut& error, gpointer data) {
    // Owned from here on, so the callback made in compile() or load() is freed after its one call,
    // on success and failure alike.
    std::unique_ptr<ContentFilterCompiler::Done> done(static_cast<ContentFilterCompiler::Done*>(data));
    ContentFilter compiled;
    // Without a filter the pointer stays null, which is how the receiver tells failure from
    // success; on success the error text is empty.
    if (filter)
        compiled = std::make_shared<EngineContentFilter>(filter);
    (*done)(std::move(compiled), error ? error.message() : std::string());
}

void saved(GObject* source, GAsyncResult* result, gpointer data) {
    GErrorOut error;
    WebKitUserContentFilter* filter = webkit_user_content_filter_store_save_finish(
        WEBKIT_USER_CONTENT_FILTER_STORE(source), result, error.out());
    finish(filter, error, data);
}

void loaded(GObject* source, GAsyncResult* result, gpointer data) {
    GErrorOut error;
    WebKitUserContentFilter* filter = webkit_user_content_filter_store_load_finish(
        WEBKIT_USER_CONTENT_FILTER_STORE(source), result, error.out());
    finish(filter, error, data);
}
} // namespace

ContentFilterStore::ContentFilterStore(const std::string& folder) : m_folder(folder) {
    // The result is not checked here: a folder that cannot be made leaves construction to go on.
    AppDirs::ensureDir(folder);
    m_store = GObjectPtr<GObject>::adopt(G_OBJECT(webkit_user_content_filter_store_new(folder.c_str())));
}

void ContentFilterStore::compile(const std::string& identifier, const std::string& ruleText, Done done) {
    // The rule text is copied into the buffer, so the caller's string need not outlive this call
    // while the save is pending.
    GBytesPtr bytes(g_bytes_new(ruleText.data(), ruleText.size()));
    // The engine's task holds the store until it completes.
    webkit_user_content_filter_store_save(WEBKIT_USER_CONTENT_FILTER_STORE(m_store.get()), identifier.c_str(),
                                          bytes.get(), nullptr, saved, new Done(std::move(done)));
}

void ContentFilterStore::load(const std::string& identifier, Done done) {
    webkit_user_content_filter_store_load(WEBKIT_USER_CONTENT_FILTER_STORE(m_store.get()), identifier.c_str(),
                                          nullptr, loaded, new Done(std::move(done)));
}
