#pragma once

#include <glib-object.h>

#include <functional>
#include <memory>
#include <string>

// A compiled content rule list of the engine, shared by everyone who holds it.
class CompiledContentFilter {
public:
    virtual ~CompiledContentFilter() = default;
    // Attaches the list to an engine user content manager, given as its GObject.
    virtual void addTo(GObject* userContentManager) const = 0;
};

using ContentFilter = std::shared_ptr<const CompiledContentFilter>;

// Compiles JSON rule text into content rule lists, and keeps them for later starts.
class ContentFilterCompiler {
public:
    using Done = std::function<void(ContentFilter, std::string error)>;

    virtual ~ContentFilterCompiler() = default;
    // Compiles the rule text under the identifier, asynchronously; `done` runs on the main loop
    // with the compiled list, or with none and the engine's reason.
    virtual void compile(const std::string& identifier, const std::string& ruleText, Done done) = 0;
    // The list last compiled under the identifier, read back from where compiled lists are kept,
    // asynchronously; `done` runs on the main loop with it, or with none when none is kept.
    virtual void load(const std::string& identifier, Done done) = 0;
};
