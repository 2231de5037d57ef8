#pragma once

#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/MivoExtension.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A temporary home and the extension list stored under the manager's key.
template <typename Manager> class StoredExtensionsTest : public testing::Test {
protected:
    void store(const std::vector<MivoExtension>& list) {
        home.preferences().setData(Manager::storageKey, *ExtensionCoding::encodeList(list));
    }
    std::optional<std::string> stored() { return home.preferences().data(Manager::storageKey); }

    TempHome home;
};
