#include "Views/Kit/MountedStack.h"
#include "Views/Kit/ListReconciler.h"

#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/WidgetBounds.h"

#include <gdkmm/frameclock.h>
#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/entry.h>
#include <gtkmm/window.h>

#include <string>
#include <vector>

namespace {
// A page-like child: it gives the focus to its field when it is given the focus, or takes none.
class Page : public Gtk::Box {
public:
    Page(std::string id, bool takesFocus) : id(std::move(id)), m_takesFocus(takesFocus) {
        set_hexpand(true);
        set_vexpand(true);
        append(field);
    }
    const std::string id;
    Gtk::Entry field;

protected:
    bool grab_focus_vfunc() override { return m_takesFocus && field.grab_focus(); }

private:
    bool m_takesFocus;
};

struct PageRecord {
    std::string id;
    bool takesFocus = true;
};

class MountedStackTest : public testing::Test {
protected:
    MountedStackTest() {
        window.set_decorated(false);
        window.set_default_size(300, 200);
        window.set_child(stack);
        window.present();
        EXPECT_TRUE(runUntil([&] { return stack.get_mapped() && stack.get_width() > 0; }));
    }
    ~MountedStackTest() override {
        pages.clear();
        window.unset_child();
    }
    Page& page(const std::string& id) { return *pages.rowOf(id); }
    void mount(const std::vector<PageRecord>& records) {
        pages.reconcile(records);
        laidOut();
    }
    // Waits for the next frame, by which the stack has placed its children.
    void laidOut() {
        auto clock = window.get_frame_clock();
        gint64 frame = clock->get_frame_counter();
        stack.queue_allocate();
        EXPECT_TRUE(runUntil([&] { return clock->get_frame_counter() > frame; }));
    }
    bool focusIn(Gtk::Widget& widget) {
        auto* focus = window.get_focus();
        return focus && (focus == &widget || focus->is_ancestor(widget));
    }
    graphene_rect_t bounds(Gtk::Widget& widget) { return boundsIn(widget, stack); }

    GtkmmStarted started;
    Gtk::Window window;
    MountedStack stack;
    ListReconciler<PageRecord, std::string, Page> pages{
        stack,
        {.key = [](const PageRecord& record) { return record.id; },
         .make =
             [](const PageRecord& record) { return Gtk::make_managed<Page>(record.id, record.takesFocus); }}};
};

TEST_F(MountedStackTest, TheShownChildTakesClicksAndFocusAndTheOthersStayMountedAside) {
    mount({{"a"}, {"b"}, {"c"}});
    // Nothing shown: every child aside, and the stack's own area lets clicks through.
    EXPECT_EQ(stack.shownChild(), nullptr);
    Gtk::Widget* picked = window.pick(150, 100);
    EXPECT_FALSE(picked && (picked == &stack || picked->is_ancestor(stack)));

    stack.setShownChild(&page("b"));
    laidOut();
    for (const char* id : {"a", "b", "c"}) {
        Page& child = page(id);
        bool shown = std::string(id) == "b";
        EXPECT_TRUE(child.get_mapped()) << id << " stays mapped";
        EXPECT_EQ(child.get_opacity(), shown ? 1 : 0) << id;
        EXPECT_EQ(child.get_can_target(), shown) << id;
        EXPECT_EQ(child.get_can_focus(), shown) << id;
        EXPECT_EQ(bounds(child).origin.x, shown ? 0 : MountedStack::hiddenOffset) << id;
        EXPECT_EQ(child.field.grab_focus(), shown) << id << ": only the shown child's field takes the focus";
    }
    picked = window.pick(150, 100);
    EXPECT_TRUE(picked && (picked == &page("b") || picked->is_ancestor(page("b"))));

    // A child that comes later starts aside.
    mount({{"a"}, {"b"}, {"c"}, {"d"}});
    EXPECT_EQ(page("d").get_opacity(), 0);
    EXPECT_FALSE(page("d").get_can_target());
    EXPECT_FALSE(page("d").field.grab_focus());
    EXPECT_EQ(bounds(page("d")).origin.x, MountedStack::hiddenOffset);
}

TEST_F(MountedStackTest, TheFocusNeverStaysInAHiddenChild) {
    mount({{"a"}, {"b"}, {"quiet", false}});
    stack.setShownChild(&page("a"));
    ASSERT_TRUE(page("a").field.grab_focus());

    // Hidden while it holds the focus: the focus moves to the shown child.
    stack.setShownChild(&page("b"));
    EXPECT_TRUE(focusIn(page("b").field));
    EXPECT_FALSE(page("a").field.grab_focus());

    // Shown, a child that takes no focus leaves it nowhere.
    stack.setShownChild(&page("quiet"));
    EXPECT_EQ(window.get_focus(), nullptr);

    // Not focusable as a whole, not even the shown child can take it, and it gives it up.
    stack.setShownChild(&page("a"));
    ASSERT_TRUE(stack.focusShown());
    EXPECT_TRUE(focusIn(page("a").field));
    stack.setFocusable(false);
    EXPECT_EQ(window.get_focus(), nullptr);
    EXPECT_FALSE(page("a").get_can_focus());
    EXPECT_FALSE(stack.focusShown());
    stack.setFocusable(true);
    EXPECT_TRUE(stack.focusShown());

    // The shown child going leaves none shown and the focus nowhere in the stack.
    mount({{"b"}, {"quiet", false}});
    EXPECT_EQ(stack.shownChild(), nullptr);
    EXPECT_FALSE(stack.holdsFocus());
    EXPECT_FALSE(page("b").get_can_focus());
}
} // namespace
