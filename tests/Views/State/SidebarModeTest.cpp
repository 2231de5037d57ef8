#include "Views/State/SidebarMode.h"

#include <gtest/gtest.h>

TEST(SidebarMode, RawTextsAndWidthsInMenuOrder) {
    struct Row {
        SidebarMode mode;
        const char* raw;
        double width;
    };
    const Row rows[] = {{SidebarMode::expanded, "Expanded", 236},
                        {SidebarMode::compact, "Compact", 54},
                        {SidebarMode::overlay, "Overlay", 260}};
    ASSERT_EQ(SidebarModes::all.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(SidebarModes::all[i], rows[i].mode);
        EXPECT_EQ(SidebarModes::rawValue(rows[i].mode), rows[i].raw);
        EXPECT_EQ(SidebarModes::fromRawValue(rows[i].raw), rows[i].mode);
        EXPECT_EQ(SidebarModes::width(rows[i].mode), rows[i].width);
    }
}

TEST(SidebarMode, OnlyTheExactTextsMakeAMode) {
    for (const char* text :
         {"expanded", "COMPACT", "overlay", "Expanded ", " Compact", "", "Hidden", "Overlay\n"})
        EXPECT_FALSE(SidebarModes::fromRawValue(text)) << '"' << text << '"';
}
