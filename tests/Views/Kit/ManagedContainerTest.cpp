#include "Views/Kit/CappedWidthBin.h"
#include "Views/Kit/NonDraggableBackground.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/TransitionBin.h"
#include "support/Gtkmm.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>

#include <functional>
#include <vector>

namespace {
// The kit's containers are made managed everywhere; removing one from its parent finalizes it
// before its destructor runs, and its child must leave with it.
TEST(ManagedContainerTest, RemovedContainerTakesItsChildWithIt) {
    ensureGtkmm();
    const std::vector<std::pair<const char*, std::function<Gtk::Widget*(Gtk::Widget*)>>> containers = {
        {"Surface",
         [](Gtk::Widget* child) {
             auto* surface = Gtk::make_managed<Surface>();
             surface->setChild(child);
             return surface;
         }},
        {"TransitionBin",
         [](Gtk::Widget* child) {
             auto* bin = Gtk::make_managed<TransitionBin>(TransitionBin::Kind::fade, Motion::linear(0.1));
             bin->setChild(child);
             return bin;
         }},
        {"NonDraggableBackground",
         [](Gtk::Widget* child) {
             auto* background = Gtk::make_managed<NonDraggableBackground>();
             background->setChild(child);
             return background;
         }},
        {"CappedWidthBin",
         [](Gtk::Widget* child) {
             auto* bin = Gtk::make_managed<CappedWidthBin>(100, 10, true);
             bin->setChild(child);
             return bin;
         }},
    };
    for (const auto& [name, make] : containers) {
        Gtk::Box box;
        auto* inner = make(Gtk::make_managed<Gtk::Label>("inside"));
        // Nested once more, as the views nest them.
        auto* outer = Gtk::make_managed<Surface>();
        outer->setChild(inner);
        struct Seen {
            bool disposed = false;
            bool childLeft = false;
        } seen;
        // Weak references are told at the end of disposal: by then the child must be gone.
        g_object_weak_ref(
            G_OBJECT(inner->gobj()),
            [](gpointer data, GObject* object) {
                auto* seen = static_cast<Seen*>(data);
                seen->disposed = true;
                seen->childLeft = gtk_widget_get_first_child(GTK_WIDGET(object)) != nullptr;
            },
            &seen);
        box.append(*outer);
        box.remove(*outer);
        EXPECT_TRUE(seen.disposed) << name;
        EXPECT_FALSE(seen.childLeft) << name;
    }
}
} // namespace
