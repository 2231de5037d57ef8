#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct _WebKitUserContentFilter;
struct _WebKitUserContentFilterStore;

// A compiled content rule list, shared by everyone who holds it.
using ContentFilter = std::shared_ptr<_WebKitUserContentFilter>;

// The engine's store of compiled content rule lists, kept in one folder.
class ContentFilterStore {
public:
    explicit ContentFilterStore(const std::string& folder);
    ~ContentFilterStore();
    ContentFilterStore(const ContentFilterStore&) = delete;
    ContentFilterStore& operator=(const ContentFilterStore&) = delete;

    // Compiles the JSON rule text under the identifier, asynchronously; `done` runs on the main
    // loop with the compiled list, or with none and the engine's reason.
    void compile(const std::string& identifier, const std::string& ruleText,
                 std::function<void(ContentFilter, std::string error)> done);

    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
    _WebKitUserContentFilterStore* m_store = nullptr;
};
