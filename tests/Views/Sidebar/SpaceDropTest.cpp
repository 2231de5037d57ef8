#include "SidebarFixture.h"

#include "Views/Sidebar/CompactDot.h"
#include "Views/Sidebar/GroupRow.h"
#include "Views/Sidebar/LiquidSpaceRow.h"
#include "Views/Sidebar/SpaceList.h"
#include "Views/Sidebar/SpaceRowList.h"

#include <gtkmm/dragsource.h>
#include <gtkmm/droptarget.h>
#include <nlohmann/json.hpp>

namespace {
// Texts dropped on the sidebar's rows as the toolkit hands a drop over: [A, g, B, C, D], g filed
// in a group, the list stored in a layout the browser never writes, so a rewrite shows.
class SpaceDropTest : public SidebarFixture {
protected:
    void SetUp() override {
        for (const char* name : {"A", "g", "B", "C", "D"})
            spaces.push_back(storedSpace(name));
        spaces[1].groupID = group.id;
        launch(spaces, {group});
        storedText = nlohmann::json::parse(*home.preferences().data(ProfileManager::storageKey)).dump(2);
        home.preferences().setData(ProfileManager::storageKey, storedText);
    }
    const Uuid& id(const std::string& name) {
        for (const auto& p : spaces)
            if (p.name == name)
                return p.id;
        throw std::logic_error("no such space");
    }
    std::string order() {
        std::string text;
        for (const auto& p : profiles->profiles())
            text += p.name;
        return text;
    }
    std::string rowOrder() {
        std::string text;
        for (auto* row : sidebar->spaceList().ungrouped().rows()) {
            auto* line = dynamic_cast<LiquidSpaceRow*>(row);
            auto* dot = dynamic_cast<CompactDot*>(row);
            text += record(line ? line->spaceID() : dot->spaceID())->name;
        }
        return text;
    }
    // Drops the text on the row of the space: whether the row took it.
    bool dropOn(const std::string& target, const std::string& text) {
        Gtk::Widget* row = sidebar->spaceList().ungrouped().rowOf(id(target));
        EXPECT_NE(row, nullptr) << target;
        auto* drop = row ? controller<Gtk::DropTarget>(*row) : nullptr;
        EXPECT_NE(drop, nullptr) << target;
        if (!drop)
            return false;
        GValue value = G_VALUE_INIT;
        g_value_init(&value, G_TYPE_STRING);
        g_value_set_string(&value, text.c_str());
        gboolean taken = false;
        g_signal_emit_by_name(drop->gobj(), "drop", &value, 10.0, 10.0, &taken);
        g_value_unset(&value);
        drainMainLoop();
        return taken;
    }

    ProfileGroup group = sidebarGroup("Clients");
    std::vector<Profile> spaces;
    std::string storedText;
};
} // namespace

TEST_F(SpaceDropTest, ADroppedSpaceTakesTheTargetsPlaceAndTheOrderIsStored) {
    EXPECT_TRUE(dropOn("C", id("A").string()));
    EXPECT_EQ(order(), "gBCAD");
    EXPECT_EQ(rowOrder(), "BCAD");
    std::string names;
    for (const auto& p : stored())
        names += p.name;
    EXPECT_EQ(names, "gBCAD");

    EXPECT_TRUE(dropOn("B", id("D").string()));
    EXPECT_EQ(order(), "gDBCA");
    EXPECT_EQ(rowOrder(), "DBCA");
    // The group keeps its member; a grouped space has no place among these rows.
    EXPECT_EQ(sidebar->spaceList().groupRow(group.id)->members().rows().size(), 1u);

    // The compact dots take drops too.
    setMode(SidebarMode::compact);
    EXPECT_TRUE(dropOn("D", id("A").string()));
    EXPECT_EQ(rowOrder(), "ADBC");
}

TEST_F(SpaceDropTest, AnyOtherTextIsRefusedAndNeitherMovesNorStoresAnything) {
    const std::string a = id("A").string();
    const std::vector<std::string> refused{
        "",
        "A",
        "Work",
        "https://a.example/",
        Uuid::random().string(), // a tab's id: no space has it
        id("g").string(),        // a grouped space
        id("C").string(),        // the target itself
        " " + a,
        a + "\n",
        a + "x",
        "{" + a + "}",
        a.substr(1),
    };
    for (const auto& text : refused) {
        EXPECT_FALSE(dropOn("C", text)) << '"' << text << '"';
        EXPECT_EQ(order(), "AgBCD") << '"' << text << '"';
        EXPECT_EQ(*home.preferences().data(ProfileManager::storageKey), storedText) << '"' << text << '"';
    }
    EXPECT_EQ(rowOrder(), "ABCD");
}

TEST_F(SpaceDropTest, OnlyUngroupedRowsAreDraggedOrDroppedOn) {
    for (auto* row : sidebar->spaceList().ungrouped().rows()) {
        EXPECT_NE(controller<Gtk::DragSource>(*row), nullptr);
        EXPECT_NE(controller<Gtk::DropTarget>(*row), nullptr);
    }
    auto members = sidebar->spaceList().groupRow(group.id)->members().rows();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(controller<Gtk::DragSource>(*members[0]), nullptr);
    EXPECT_EQ(controller<Gtk::DropTarget>(*members[0]), nullptr);
}
