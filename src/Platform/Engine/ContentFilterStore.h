/*
 * Declares the WebKit-backed implementation of the content filter compiler, which callers can use
 * through that interface without seeing engine types. One store object serves both compiling and
 * loading, so a list saved under an identifier can be read back under it later.
 */
#pragma once

#include "Platform/ContentFilters.h"
#include "Platform/GObjectPtr.h"

#include <string>

// The engine's store of compiled content rule lists, kept in one folder.
class ContentFilterStore final : public ContentFilterCompiler {
public:
    explicit ContentFilterStore(const std::string& folder);
    ContentFilterStore(const ContentFilterStore&) = delete;
    ContentFilterStore& operator=(const ContentFilterStore&) = delete;

    void compile(const std::string& identifier, const std::string& ruleText, Done done) override;
    void load(const std::string& identifier, Done done) override;

    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
    // Held as a plain GObject, so this header needs no WebKit include; the source file casts it
    // back for each call.
    GObjectPtr<GObject> m_store;
};
