#include "ShownSpaceFixture.h"

#include "Views/Canvas/AddressChip.h"
#include "Views/Canvas/PinnedExtensionButton.h"
#include "Views/Canvas/PinnedRow.h"
#include "Views/Canvas/TabPill.h"
#include "Views/Canvas/TabStrip.h"
#include "Views/Kit/ToolbarButton.h"

#include <gtest/gtest.h>
#include <gtkmm/windowcontrols.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {
using Placed = std::pair<std::string, graphene_rect_t>;

// A window button by what it does ("close", "minimize", "maximize").
std::string nameOf(Gtk::Widget& button) {
    std::string name;
    for (const auto& css : button.get_css_classes())
        name += (name.empty() ? "" : " ") + std::string(css);
    return name;
}

std::string describe(const Placed& placed) {
    const auto& r = placed.second;
    return placed.first + " at (" + std::to_string(r.origin.x) + ", " + std::to_string(r.origin.y) + ") " +
           std::to_string(r.size.width) + " x " + std::to_string(r.size.height);
}

// The window's own buttons lie in the title-bar area at the top of the window; the sidebar and
// the tab strip lie below it, whatever the sidebar's mode and the window's size.
class TitleBarAreaTest : public ShownSpaceFixture, public testing::Test {
protected:
    void SetUp() override {
        work = storeSpace("Work", {"/a", "/b"});
        server.page("/a", "<title>Alpha</title>");
        server.page("/b", "<title>Beta</title>");
        launch();
        pick(work);
    }

    // The window's frame takes a few points of the size asked for.
    void resize(int width, int height) {
        window->set_default_size(width, height);
        ASSERT_TRUE(runUntil([&] {
            return std::abs(window->contentView().get_width() - width) <= 12 &&
                   std::abs(window->contentView().get_height() - height) <= 12;
        })) << width
            << " x " << height << " asked, the window has " << window->contentView().get_width() << " x "
            << window->contentView().get_height();
        settle();
    }

    void add(std::vector<Placed>& into, const std::string& name, Gtk::Widget& widget) {
        if (auto bounds = boundsOf(widget))
            into.push_back({name, *bounds});
    }

    // Each window button and the menu button beside them.
    std::vector<Placed> windowButtons() {
        std::vector<Placed> buttons;
        walk(window->contentView(), [&](Gtk::Widget& widget) {
            if (auto* controls = dynamic_cast<Gtk::WindowControls*>(&widget))
                for (auto* button = controls->get_first_child(); button; button = button->get_next_sibling())
                    add(buttons, "the window button " + nameOf(*button), *button);
        });
        add(buttons, "the menu button", window->contentView().primaryMenu());
        return buttons;
    }

    // Every control of the strip, and the sidebar wherever it is shown.
    std::vector<Placed> controls() {
        std::vector<Placed> placed;
        TabStrip& strip = canvasOf(work).tabStrip();
        add(placed, "the sidebar toggle", strip.sidebarToggle());
        add(placed, "the address chip", strip.addressChip());
        for (const auto& tab : canvasOf(work).viewModel()->tabs())
            add(placed, "a pill", *strip.pillOf(*tab));
        add(placed, "the new-tab button", strip.newTabButton());
        add(placed, "the back button", strip.backButton());
        add(placed, "the forward button", strip.forwardButton());
        add(placed, "the reload button", strip.reloadButton());
        add(placed, "the downloads button", strip.downloadsButton());
        for (auto* pinned : strip.pinnedRow().buttons())
            add(placed, "a pinned extension", *pinned);
        add(placed, "the extensions button", strip.extensionsButton());
        add(placed, "the shield", strip.shieldButton());
        walk(window->contentView(), [&](Gtk::Widget& widget) {
            if (std::string(widget.get_name()) == "SidebarView")
                add(placed, "the sidebar", widget);
        });
        return placed;
    }

    Uuid work;
};

TEST_F(TitleBarAreaTest, NoWindowButtonLiesOverAControlInAnyModeOrSize) {
    const std::pair<int, int> sizes[] = {{ContentView::minimumWidth, ContentView::minimumHeight},
                                         {1500, 1050}};
    for (auto [width, height] : sizes) {
        resize(width, height);
        for (SidebarMode mode : SidebarModes::all) {
            for (bool shown : {true, false}) {
                window->windowState().setSidebarMode(mode);
                window->windowState().setSidebarVisible(shown);
                settle();
                std::string where = std::to_string(window->contentView().get_width()) + " x " +
                                    std::to_string(window->contentView().get_height()) + ", " +
                                    std::string(SidebarModes::rawValue(mode)) +
                                    (shown ? ", sidebar shown" : ", sidebar hidden");
                auto buttons = windowButtons();
                ASSERT_GE(buttons.size(), 4u) << where;
                // A sidebar that leaves goes on a later turn.
                auto sidebars = [&](const std::vector<Placed>& all) {
                    return std::count_if(all.begin(), all.end(),
                                         [](const Placed& p) { return p.first == "the sidebar"; });
                };
                runUntil([&] { return sidebars(controls()) == (shown ? 1 : 0); }, 5);
                auto placed = controls();
                ASSERT_GE(placed.size(), 10u) << where;
                EXPECT_EQ(std::count_if(placed.begin(), placed.end(),
                                        [](const Placed& p) { return p.first == "the sidebar"; }),
                          shown ? 1 : 0)
                    << where;
                for (const auto& button : buttons)
                    for (const auto& control : placed) {
                        graphene_rect_t overlap;
                        EXPECT_FALSE(graphene_rect_intersection(&button.second, &control.second, &overlap))
                            << where << ": " << describe(button) << " lies over " << describe(control);
                    }
            }
        }
    }
}
} // namespace

namespace {
// Over the phone farm the window's own buttons stay in reach: a press at each one's centre finds
// that button, not the farm.
TEST_F(TitleBarAreaTest, TheWindowButtonsStayInReachOverThePhoneFarm) {
    window->windowState().present(Presentation::phoneFarm);
    // Once it has come in from the bottom edge, it covers the whole window.
    Gtk::Widget& cover = window->contentView().coverLayer();
    ASSERT_TRUE(runUntil([&] {
        auto bounds = cover.get_first_child() ? boundsOf(*cover.get_first_child()) : std::nullopt;
        return bounds && bounds->origin.y <= 0.5;
    }));
    settle();
    ASSERT_GE(windowButtons().size(), 4u);
    walk(window->contentView(), [&](Gtk::Widget& widget) {
        auto* controls = dynamic_cast<Gtk::WindowControls*>(&widget);
        if (!controls)
            return;
        for (auto* button = controls->get_first_child(); button; button = button->get_next_sibling()) {
            auto bounds = boundsOf(*button);
            ASSERT_TRUE(bounds);
            Gtk::Widget* found = window->pick(bounds->origin.x + bounds->size.width / 2,
                                              bounds->origin.y + bounds->size.height / 2);
            ASSERT_NE(found, nullptr);
            EXPECT_TRUE(found == button || found->is_ancestor(*button)) << nameOf(*button);
        }
    });
}
} // namespace
