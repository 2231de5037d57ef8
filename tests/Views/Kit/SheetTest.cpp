/*
 * Tests how a Sheet closes, stacks other sheets and stands to its parent, for its three kinds: the
 * default sheet, the window and the dialog. Each test presents real windows, sends a key, a click
 * or a close, and counts closeRequested signals. Closing only asks: the default sheet and the
 * dialog must still be visible afterwards. A stacked sheet is different, since the sheet beneath
 * owns it and lets it go.
 */
#include "Views/Kit/Sheet.h"

#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/SimulatedInput.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventcontrollerkey.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
// A view with a close button of its own, as every presented panel has.
class Panel : public Gtk::Box {
public:
    Panel() {
        append(close);
        close.signal_clicked().connect([this] { closeRequested.emit(); });
    }
    Gtk::Button close;
    sigc::signal<void()> closeRequested;
};

// A view that asks questions over the sheet it is shown in.
class Asking : public Gtk::Box {
public:
    // Nothing in the tests calls this directly; setContent has to. Panel has no such method and
    // goes through the same setContent, so telling the view is optional.
    void shownIn(Sheet& sheet) { in = &sheet; }
    Sheet* in = nullptr;
};

// Whether the window is still there (it is let go once nothing holds it).
class Watched {
public:
    explicit Watched(Gtk::Window& window) : m_object(G_OBJECT(window.gobj())) {
        // GObject sets m_object to null when the window goes. It holds the address of this member,
        // so a Watched must stay where it was made.
        g_object_add_weak_pointer(m_object, reinterpret_cast<gpointer*>(&m_object));
    }
    ~Watched() {
        // While the window lives it would still write to this member later, so the registration
        // ends here. Once it is gone there is nothing to undo.
        if (m_object)
            g_object_remove_weak_pointer(m_object, reinterpret_cast<gpointer*>(&m_object));
    }
    bool alive() const { return m_object != nullptr; }

private:
    GObject* m_object;
};

using SimulatedInput::pressKey;

TEST(Sheet, EveryWayOfClosingEndsInOneRequestAndTheSheetStaysForItsOwner) {
    GtkmmStarted started;
    Gtk::Window parent;
    parent.present();
    const std::vector<std::pair<const char*, std::function<void(Sheet&, Panel&)>>> ways = {
        {"its view's button",
         [](Sheet&, Panel& panel) { g_signal_emit_by_name(panel.close.gobj(), "clicked"); }},
        {"Escape", [](Sheet& sheet, Panel&) { EXPECT_TRUE(pressKey(sheet, GDK_KEY_Escape)); }},
        {"the close request", [](Sheet& sheet, Panel&) { sheet.close(); }},
    };
    for (const auto& [way, close] : ways) {
        Sheet sheet(parent, {"TestSheet", "Test Sheet", 300, 200});
        auto& panel = sheet.setContent(*Gtk::make_managed<Panel>());
        int requests = 0;
        sheet.closeRequested.connect([&] { ++requests; });
        sheet.present();
        EXPECT_TRUE(sheet.get_modal());
        EXPECT_FALSE(sheet.get_decorated());
        EXPECT_EQ(sheet.get_transient_for(), &parent);
        EXPECT_FALSE(pressKey(sheet, GDK_KEY_a)) << "other keys go on to the view";
        close(sheet, panel);
        // The count is read only after pending work has run, so a second request arriving on a
        // later turn would show as 2.
        drainMainLoop();
        EXPECT_EQ(requests, 1) << way;
        EXPECT_TRUE(sheet.get_visible()) << way << ": only its owner takes it down";
    }
}

TEST(Sheet, AStackedSheetGoesWhenItAsksToCloseWhenAnotherTakesItsPlaceAndWithItsSheet) {
    GtkmmStarted started;
    Gtk::Window parent;
    parent.present();
    // Held by pointer so the test can destroy the sheet at its end and see what happens to the one
    // stacked on it.
    auto sheet = std::make_unique<Sheet>(parent, Sheet::Style{"TestSheet", "Test Sheet", 300, 200});
    auto& asking = sheet->setContent(*Gtk::make_managed<Asking>());
    EXPECT_EQ(asking.in, sheet.get()) << "the view is told where it is shown";
    sheet->present();

    struct Way {
        const char* name;
        std::function<void(Sheet&)> close;
        // Whether the stacked sheet asked to close, which tells whoever asked the question.
        int requests;
    };
    const std::vector<Way> ways = {
        {"Escape", [](Sheet& stacked) { EXPECT_TRUE(pressKey(stacked, GDK_KEY_Escape)); }, 1},
        {"the close request", [](Sheet& stacked) { stacked.close(); }, 1},
        {"another stacked in its place",
         [&](Sheet&) {
             sheet->stack({"Next", "Next", 200, -1}).present();
         },
         0},
        {"its owner", [&](Sheet&) { sheet->unstack(); }, 0},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Sheet& stacked = sheet->stack({"Question", "Question", 200, -1});
        // Watched from before the closing, because the reference itself cannot tell whether its
        // window still exists.
        Watched watched(stacked);
        int requests = 0;
        stacked.closeRequested.connect([&] { ++requests; });
        stacked.present();
        EXPECT_EQ(sheet->stacked(), &stacked);
        EXPECT_EQ(stacked.get_transient_for(), sheet.get());
        EXPECT_TRUE(stacked.get_modal());
        way.close(stacked);
        // Not a check for null: when another takes its place, "Next" is stacked here by now.
        EXPECT_NE(sheet->stacked(), &stacked);
        EXPECT_FALSE(stacked.get_visible()) << "hidden at once";
        EXPECT_EQ(requests, way.requests);
        EXPECT_TRUE(runUntil([&] { return !watched.alive(); })) << "and gone on a later turn";
        // Takes down the "Next" that the third way leaves behind, so the following pass starts
        // with nothing stacked.
        sheet->unstack();
        drainMainLoop();
    }

    Watched last(sheet->stack({"Question", "Question", 200, -1}));
    sheet.reset();
    // No turn of the main loop is allowed here, unlike in the loop above: the stacked window must
    // be gone when the sheet's destructor returns.
    EXPECT_FALSE(last.alive()) << "it goes with its sheet";
}

TEST(Sheet, TheWindowKindStandsBesideItsParentAndEscapeLeavesItOpen) {
    GtkmmStarted started;
    Gtk::Window parent;
    Sheet window(parent, {"TestWindow", "Test Window", 300, 200, Sheet::Kind::window});
    int requests = 0;
    window.closeRequested.connect([&] { ++requests; });
    window.present();
    EXPECT_FALSE(window.get_modal());
    EXPECT_TRUE(window.get_decorated());
    EXPECT_EQ(std::string(window.get_title()), "Test Window");
    // False means the key was not handled, where the default kind takes Escape as a request to
    // close.
    EXPECT_FALSE(pressKey(window, GDK_KEY_Escape));
    window.close();
    // Read without running the main loop, so the request has to come from within close().
    EXPECT_EQ(requests, 1);
}
// A page's dialog: over its window but holding no grab, so the window can still be used and
// closed; closing it asks as a sheet's does. One asked with no window to stand over stands alone.
TEST(Sheet, TheDialogKindHoldsNoGrabAndStandsAloneWithoutAParent) {
    GtkmmStarted started;
    Gtk::Window parent;
    parent.present();
    Sheet dialog(parent, {"TestDialog", "example.org", -1, -1, Sheet::Kind::dialog});
    int requests = 0;
    dialog.closeRequested.connect([&] { ++requests; });
    dialog.present();
    EXPECT_FALSE(dialog.get_modal());
    EXPECT_TRUE(dialog.get_decorated());
    EXPECT_EQ(dialog.get_transient_for(), &parent);
    EXPECT_FALSE(dialog.has_css_class("mivo")) << "in the toolkit's own style";
    EXPECT_FALSE(pressKey(dialog, GDK_KEY_Escape));
    dialog.close();
    drainMainLoop();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(dialog.get_visible());

    // A null parent is accepted here; the dialog then has no window to be transient for.
    Sheet alone(nullptr, {"TestDialog", "Page", -1, -1, Sheet::Kind::dialog});
    alone.present();
    EXPECT_EQ(alone.get_transient_for(), nullptr);
    EXPECT_FALSE(alone.get_application());
}
} // namespace
