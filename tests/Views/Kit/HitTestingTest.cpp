/*
 * Checks which widget a point in a window belongs to, first for layers stacked in an overlay, then
 * for presses that may move the window. Each test builds its widgets, shows them in an undecorated
 * window of known size and waits for layout, since the fixed coordinates mean nothing before that.
 */
#include "Views/Kit/ClickThrough.h"
#include "Views/Kit/NonDraggableBackground.h"

#include "support/Gtkmm.h"
#include "support/MainLoop.h"

#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

namespace {
// Picking returns the deepest widget, such as the label inside a button, so descendants count as
// the widget itself. Nothing picked counts as outside.
bool isWithin(Gtk::Widget* picked, Gtk::Widget& widget) {
    return picked && (picked == &widget || picked->is_ancestor(widget));
}

class HitTesting : public testing::Test {
protected:
    HitTesting() { ensureGtkmm(); }
    void show(Gtk::Widget& child, Gtk::Widget& last) {
        window.set_decorated(false);
        window.set_default_size(300, 200);
        window.set_child(child);
        window.present();
        ASSERT_TRUE(runUntil([&] { return last.get_mapped() && last.get_width() > 0; }));
        drainMainLoop();
    }
    // Declared before the window, because members are built in order and the toolkit must be
    // running first.
    GtkmmStarted started;
    Gtk::Window window;
};

TEST_F(HitTesting, ClickThroughLayerPassesItsGapsToTheLayerBelow) {
    Gtk::Overlay overlay;
    Gtk::Button below("below");
    ClickThroughBox layer(Gtk::Orientation::VERTICAL);
    Gtk::Button onTop("on top");
    onTop.set_halign(Gtk::Align::START);
    onTop.set_valign(Gtk::Align::START);
    layer.append(onTop);
    layer.set_hexpand(true);
    layer.set_vexpand(true);
    overlay.set_child(below);
    overlay.add_overlay(layer);
    show(overlay, onTop);

    EXPECT_TRUE(isWithin(overlay.pick(250, 150), below)) << "a gap of the layer reaches the layer below";
    EXPECT_TRUE(isWithin(overlay.pick(5, 5), onTop)) << "the layer's own children still take clicks";

    // The same layer as a plain box swallows the gap.
    Gtk::Box plain;
    plain.set_hexpand(true);
    plain.set_vexpand(true);
    overlay.add_overlay(plain);
    // Until it has been given a size, the new box cannot be hit and the pick would fall through
    // it.
    ASSERT_TRUE(runUntil([&] { return plain.get_width() > 0; }));
    EXPECT_EQ(overlay.pick(250, 150), &plain);
}

TEST_F(HitTesting, PressesInsideANonDraggableBackgroundNeverMoveTheWindow) {
    Gtk::Box area(Gtk::Orientation::VERTICAL);
    Gtk::Label bare("bare background");
    bare.set_size_request(300, 100);
    NonDraggableBackground controls;
    controls.set_size_request(300, 100);
    Gtk::Button button("control");
    button.set_halign(Gtk::Align::START);
    button.set_valign(Gtk::Align::START);
    controls.setChild(&button);
    area.append(bare);
    area.append(controls);
    moveWindowByBackground(area);
    show(area, button);

    // The two halves are 100 high each: y 50 is in the bare label, while 105 and 180 are in the
    // controls, on the button and beside it.
    EXPECT_TRUE(pressMovesWindow(area, 150, 50)) << "the bare background moves the window";
    EXPECT_FALSE(pressMovesWindow(area, 5, 105)) << "a control over the background";
    EXPECT_FALSE(pressMovesWindow(area, 250, 180)) << "between the controls";
}
} // namespace
