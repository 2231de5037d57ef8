#include "SidebarFixture.h"

#include "Views/Kit/PictureLayer.h"
#include "Views/Sidebar/LiquidOrb.h"
#include "support/RenderedWidget.h"

#include <gtkmm/box.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>
#include <cstdlib>

namespace {
// Drawn by the toolkit's processor renderer, where a picture layer draws from its picture (read
// before the first window; each test runs in a process of its own).
class SidebarPictureTest : public SidebarFixture {
protected:
    SidebarPictureTest() { setenv("GSK_RENDERER", "cairo", 1); }
};
} // namespace

TEST_F(SidebarPictureTest, InAPictureTheSidebarLooksTheSameAndItsOrbsRedrawAlone) {
    auto work = storedSpace("Work"), other = storedSpace("Other", "#F59A29");
    launch({work, other});
    pick(work.id);

    // The same sidebar twice, on an opaque ground: in a picture layer and as it is.
    SidebarView layered(SidebarServices{*profiles, appState}, *state),
        direct(SidebarServices{*profiles, appState}, *state);
    for (auto* view : {&layered, &direct})
        view->set_size_request(sidebar->get_width(), -1);
    PictureLayer layer;
    layer.setChild(&layered);
    Gtk::Box row, layerGround, directGround;
    for (auto* ground : {&layerGround, &directGround}) {
        ground->add_css_class("sidebar-picture-test-ground");
        row.append(*ground);
    }
    auto css = Gtk::CssProvider::create();
    css->load_from_data(".sidebar-picture-test-ground { background: rgb(40, 90, 160); }");
    Gtk::StyleContext::add_provider_for_display(window.get_display(), css,
                                                GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    window.unset_child();
    layerGround.append(layer);
    directGround.append(direct);
    window.set_child(row);
    ASSERT_TRUE(runUntil([&] {
        return layered.get_mapped() && layered.get_height() > 0 &&
               layered.get_height() == direct.get_height();
    }));
    drainMainLoop();

    auto orbs = all<LiquidOrb>(layered), directOrbs = all<LiquidOrb>(direct);
    auto lit = [](const std::vector<LiquidOrb*>& all) {
        return std::count_if(all.begin(), all.end(), [](LiquidOrb* orb) { return shown(*orb); });
    };
    ASSERT_EQ(lit(orbs), 2) << "the selected row's and the status line's";
    ASSERT_EQ(lit(directOrbs), 2);
    // Each shown orb with its halo, in the ground's points.
    std::vector<Gdk::Rectangle> orbAreas;
    for (auto* orb : orbs) {
        graphene_rect_t bounds;
        if (shown(*orb) &&
            gtk_widget_compute_bounds(GTK_WIDGET(orb->gobj()), GTK_WIDGET(layerGround.gobj()), &bounds))
            orbAreas.emplace_back(
                static_cast<int>(bounds.origin.x) - 10, static_cast<int>(bounds.origin.y) - 10,
                static_cast<int>(bounds.size.width) + 20, static_cast<int>(bounds.size.height) + 20);
    }
    ASSERT_EQ(orbAreas.size(), 2u);
    // The orbs as the toolkit draws them; the soft glows of the tiles in the picture come within
    // a few levels.
    auto compare = [&](const char* when) {
        RenderedWidget fromPicture(layerGround), expected(directGround);
        EXPECT_LE(largestDifference(fromPicture, expected), 4) << when;
        for (const auto& area : orbAreas) {
            EXPECT_LE(largestDifference(fromPicture, expected, area), 2) << when;
            auto centre =
                fromPicture.at(area.get_x() + area.get_width() / 2, area.get_y() + area.get_height() / 2);
            EXPECT_GT(std::max(centre.red, centre.green), 150) << when << ": the orb's core";
        }
        return fromPicture.at(orbAreas[0].get_x() + orbAreas[0].get_width() / 2,
                              orbAreas[0].get_y() + orbAreas[0].get_height() / 2);
    };
    compare("first");
    int made = layer.pictures();
    EXPECT_GE(made, 1);

    // A new colour of the orbs shows, in the same picture beneath.
    for (auto* orb : orbs)
        orb->setColor(Gdk::RGBA(1, 0.1, 0.1, 1));
    for (auto* orb : directOrbs)
        orb->setColor(Gdk::RGBA(1, 0.1, 0.1, 1));
    drainMainLoop();
    EXPECT_GT(compare("recoloured").red, 200) << "the orb is drawn in its new colour";
    EXPECT_EQ(layer.pictures(), made);

    window.unset_child();
    directGround.remove(direct);
    layerGround.remove(layer);
    layer.setChild(nullptr);
    window.set_child(*sidebar);
}
