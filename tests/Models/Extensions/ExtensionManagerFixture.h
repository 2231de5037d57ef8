#pragma once

#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/ExtensionManager.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Extension records and a manager on a temporary home.
namespace {
inline MivoExtension extension(const std::string& id,
                               MivoExtension::RunAt runAt = MivoExtension::RunAt::documentEnd) {
    MivoExtension e;
    e.id = id;
    e.name = id;
    e.version = "1";
    e.author = "Test";
    e.tagline = "";
    e.icon = "star";
    e.accentHex = "#000";
    e.runAt = runAt;
    e.isEnabled = true;
    return e;
}

inline std::vector<std::string> ids(const ExtensionManager& manager) {
    std::vector<std::string> list;
    for (const auto& e : manager.extensions())
        list.push_back(e.id);
    return list;
}

class ExtensionManagerTest : public testing::Test {
protected:
    void store(const std::vector<MivoExtension>& list) {
        home.preferences().setData(ExtensionManager::storageKey, *ExtensionCoding::encodeList(list));
    }
    std::optional<std::string> stored() { return home.preferences().data(ExtensionManager::storageKey); }

    TempHome home;
};
} // namespace
