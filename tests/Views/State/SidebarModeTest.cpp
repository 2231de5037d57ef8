#include "Views/State/SidebarMode.h"

#include "Views/Kit/SymbolIcons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The mode menu lists `all` and its items carry each mode's text, which it reads back when one
// is chosen: every mode must come back from its own text, and no two may share one.
TEST(SidebarMode, EachModeOfTheMenuReadsBackFromItsText) {
    std::set<SidebarMode> modes;
    std::set<std::string_view> texts;
    for (SidebarMode mode : SidebarModes::all) {
        std::string_view text = SidebarModes::rawValue(mode);
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(SidebarModes::fromRawValue(text), mode);
        EXPECT_TRUE(modes.insert(mode).second) << "listed twice";
        EXPECT_TRUE(texts.insert(text).second) << "a text two modes share";
    }
    for (SidebarMode mode : {SidebarMode::expanded, SidebarMode::compact, SidebarMode::overlay})
        EXPECT_TRUE(modes.contains(mode)) << "a mode the menu does not list";
}

// The menu's items and the tab strip's sidebar toggle draw the mode's symbol: each is one the
// icon table knows, and each mode's is its own, so the toggle tells the modes apart.
TEST(SidebarMode, EachModeHasASymbolOfItsOwnThatTheIconTableKnows) {
    std::set<std::string> symbols;
    for (SidebarMode mode : SidebarModes::all) {
        std::string symbol = SidebarModes::symbol(mode);
        SCOPED_TRACE(symbol);
        EXPECT_NE(SymbolIcons::iconName(symbol), SymbolIcons::fallbackIcon);
        EXPECT_TRUE(symbols.insert(symbol).second) << "a symbol two modes share";
    }
}

TEST(SidebarMode, OnlyTheExactTextsMakeAMode) {
    // The menu's own texts, in its order.
    const char* const exact[] = {"Expanded", "Compact", "Overlay"};
    ASSERT_EQ(std::size(exact), SidebarModes::all.size());
    for (std::size_t i = 0; i < std::size(exact); ++i)
        EXPECT_EQ(SidebarModes::fromRawValue(exact[i]), SidebarModes::all[i]) << exact[i];
    for (const char* text :
         {"expanded", "COMPACT", "overlay", "Expanded ", " Compact", "", "Hidden", "Overlay\n"})
        EXPECT_FALSE(SidebarModes::fromRawValue(text)) << '"' << text << '"';
}
