/*
 * Checks that pinnedExtensions keeps just the records that are both on-demand and pinned.
 */
#include "Models/Extensions/PinnedExtensions.h"

#include "Models/Extensions/TestExtension.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
TEST(PinnedExtensionsTest, PinnedOnDemandOnesInListOrderWhateverTheirSwitch) {
    auto make = [](const std::string& id, MivoExtension::RunAt runAt, std::optional<bool> pinned,
                   bool enabled) {
        MivoExtension record = extension(id, runAt, enabled);
        record.isPinned = pinned;
        return record;
    };
    using R = MivoExtension::RunAt;
    // The middle rows each miss one condition: two run at another time, one is unpinned and one
    // has no pinned value. "c" is switched off and stands before "a", so filtering by the switch
    // or sorting by id would fail.
    std::vector<MivoExtension> list = {
        make("c", R::onDemand, true, false),
        make("start", R::documentStart, true, true),
        make("end", R::documentEnd, true, true),
        make("unpinned", R::onDemand, false, true),
        make("unset", R::onDemand, std::nullopt, true),
        make("a", R::onDemand, true, true),
    };
    std::vector<std::string> ids;
    for (const auto& extension : pinnedExtensions(list))
        ids.push_back(extension.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"c", "a"}));
}
} // namespace
