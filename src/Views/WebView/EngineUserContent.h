#pragma once

#include "Models/Browsing/UserContentSource.h"

#include <webkit/webkit.h>

// Writes the model's user scripts and content rule lists into an engine user content manager.
class EngineUserContent final : public UserContent {
public:
    explicit EngineUserContent(WebKitUserContentManager* manager) : m_manager(manager) {}

    void addScript(const UserScript& script) override;
    void addFilter(const ContentFilter& filter) override;

private:
    WebKitUserContentManager* m_manager;
};
