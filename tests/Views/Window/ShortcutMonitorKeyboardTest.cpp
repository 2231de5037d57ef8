/*
 * Sends key presses to real windows and checks which ones ShortcutMonitor turns into shortcuts and
 * which ones reach the focused entry. The fixture notes both ends: the recorder holds the
 * shortcuts performed, and a controller on the entry holds the keys that got that far. Shortcuts
 * are performed from the main loop some time after the key press, so each test waits for the
 * expected result and then drains the loop where it has to show that nothing more follows.
 */
#include "Views/Window/ShortcutMonitor.h"

#include "Platform/MainQueue.h"
#include "support/Gtkmm.h"
#include "support/KeyInput.h"
#include "support/MainLoop.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/entry.h>
#include <gtkmm/menubutton.h>
#include <gtkmm/popover.h>
#include <gtkmm/window.h>
// After gtkmm: X's headers define clashing macros.
#include <X11/keysym.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
// Keeps the shortcuts in the order they were performed, repeats included.
class Recorder final : public ShortcutHandler {
public:
    void perform(Shortcut shortcut) override { performed.push_back(shortcut); }
    std::vector<Shortcut> performed;
};

// An application with one window holding an entry, whose key presses (those that get that far)
// are noted.
class ShortcutMonitorFixture : public testing::Test {
protected:
    // The application is registered before the window joins it, as GTK expects windows to be added
    // only after startup. NON_UNIQUE lets several test processes use the same id without handing
    // over to one another.
    ShortcutMonitorFixture() {
        ensureGtkmm();
        application = Gtk::Application::create("org.mivo.browser.tests", Gio::Application::Flags::NON_UNIQUE);
        application->register_application();
        window.set_application(application);
        window.set_child(entry);
        auto keys = Gtk::EventControllerKey::create();
        // In the capture phase the controller sees a key before the text widget inside the entry
        // can handle it, so keys that the entry uses for editing are noted too.
        keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
        keys->signal_key_pressed().connect(
            [this](guint keyval, guint, Gdk::ModifierType) {
                // Stored in lower case, so entrySaw has to be asked with a lower-case key value.
                // Returning false lets the key travel on to the entry.
                reachedEntry.push_back(gdk_keyval_to_lower(keyval));
                return false;
            },
            false);
        entry.add_controller(keys);
        window.present();
    }

    bool entrySaw(guint keyval) const {
        return std::find(reachedEntry.begin(), reachedEntry.end(), keyval) != reachedEntry.end();
    }
    // The window needs the keyboard before its entry can use it. The focus ends up on the text
    // widget inside the entry, which is why the wait asks for a descendant of the entry.
    bool focusEntry() {
        if (!KeyInput::focus(window))
            return false;
        entry.grab_focus();
        return runUntil([&] { return window.get_focus() && window.get_focus()->is_ancestor(entry); });
    }

    GtkmmStarted started;
    Glib::RefPtr<Gtk::Application> application;
    Gtk::Window window;
    Gtk::Entry entry;
    std::vector<guint> reachedEntry;
    Recorder recorder;
};

TEST_F(ShortcutMonitorFixture, ReachesWindowsMadeBeforeAndAfterItsInstallation) {
    ShortcutMonitor monitor(*application, recorder);
    // The fixture's own window was there before the monitor and this one comes after it, so the
    // two presses below cover both cases.
    Gtk::Window later;
    later.set_application(application);
    later.present();

    ASSERT_TRUE(KeyInput::focus(later));
    KeyInput::press(later, {XK_Control_L, XK_t});
    ASSERT_TRUE(runUntil([&] { return recorder.performed.size() == 1; }));
    EXPECT_EQ(recorder.performed[0], Shortcut::newTab);

    ASSERT_TRUE(focusEntry());
    KeyInput::press(window, {XK_Control_L, XK_w});
    ASSERT_TRUE(runUntil([&] { return recorder.performed.size() == 2; }));
    EXPECT_EQ(recorder.performed[1], Shortcut::closeTab);
    EXPECT_TRUE(later.get_visible()) << "the other window stays open";
}

TEST_F(ShortcutMonitorFixture, ReachesPopoversOfItsWindowsWhichTakeTheirKeysThemselves) {
    ShortcutMonitor monitor(*application, recorder);
    // A popover made after the monitor, shown twice: it takes the keys while it is open.
    auto* box = Gtk::make_managed<Gtk::Box>();
    auto* menu = Gtk::make_managed<Gtk::MenuButton>();
    auto* popover = Gtk::make_managed<Gtk::Popover>();
    auto* field = Gtk::make_managed<Gtk::Entry>();
    popover->set_child(*field);
    menu->set_popover(*popover);
    // A widget can have only one parent, so the entry has to leave the window before it goes into
    // the box.
    window.unset_child();
    box->append(entry);
    box->append(*menu);
    window.set_child(*box);
    ASSERT_TRUE(KeyInput::focus(window));
    // The second round shows that closing and reopening the popover neither loses the monitor nor
    // attaches it twice: the recorder must hold exactly one closeTab per round, so two after round
    // two.
    for (int shown = 1; shown <= 2; ++shown) {
        menu->popup();
        ASSERT_TRUE(runUntil([&] { return popover->get_mapped(); }));
        field->set_text("");
        field->grab_focus();
        KeyInput::press(window, {XK_Control_L, XK_w});
        // Typed after the shortcut, so once the x is in the field the earlier Ctrl+W has been
        // dealt with as well.
        KeyInput::press(window, {XK_x});
        ASSERT_TRUE(runUntil([&] { return field->get_text() == "x"; }));
        drainMainLoop();
        EXPECT_EQ(recorder.performed, std::vector<Shortcut>(shown, Shortcut::closeTab)) << "shown " << shown;
        EXPECT_EQ(std::string(field->get_text()), "x") << "the shortcut was consumed, the key went through";
        menu->popdown();
        ASSERT_TRUE(runUntil([&] { return !popover->get_mapped(); }));
    }
}

TEST_F(ShortcutMonitorFixture, ConsumesShortcutsAndLetsEveryOtherKeyThrough) {
    ShortcutMonitor monitor(*application, recorder);
    ASSERT_TRUE(focusEntry());
    KeyInput::press(window, {XK_Control_L, XK_t});
    KeyInput::press(window, {XK_Control_L, XK_s});
    KeyInput::press(window, {XK_Control_L, XK_a});
    KeyInput::press(window, {XK_Control_L, XK_r});
    KeyInput::press(window, {XK_Control_L, XK_r}); // pressed again, as a held key repeats
    KeyInput::press(window, {XK_x});
    // Of the five Ctrl presses, T and the two R's are shortcuts, which makes three. The plain x
    // comes last and marks that the keys before it have arrived.
    ASSERT_TRUE(runUntil([&] { return entry.get_text() == "x" && recorder.performed.size() == 3; }));
    drainMainLoop();

    EXPECT_EQ(recorder.performed,
              (std::vector<Shortcut>{Shortcut::newTab, Shortcut::refresh, Shortcut::refresh}));
    EXPECT_FALSE(entrySaw(GDK_KEY_t)) << "a shortcut is consumed before the focused entry";
    EXPECT_FALSE(entrySaw(GDK_KEY_r));
    EXPECT_TRUE(entrySaw(GDK_KEY_s)) << "Ctrl+S is no shortcut";
    EXPECT_TRUE(entrySaw(GDK_KEY_a)) << "text-editing keys stay with the entry";
}

TEST_F(ShortcutMonitorFixture, GoneMonitorDropsQueuedShortcutsAndTakesNoMoreKeys) {
    // Held by pointer so that the test can end the monitor while a key is being handled.
    auto monitor = std::make_unique<ShortcutMonitor>(*application, recorder);
    ASSERT_TRUE(focusEntry());

    // When the next Ctrl+R arrives, queue the monitor's end just ahead of what the monitor queues
    // for that key: the root view going away between a key press and its deferred action.
    struct Hook {
        // The hook below is a C callback and cannot capture anything, so the address of the
        // monitor's pointer travels through this struct.
        std::unique_ptr<ShortcutMonitor>* monitor;
    } hook{&monitor};
    guint signalId = g_signal_lookup("event", GDK_TYPE_SURFACE);
    // An emission hook runs ahead of the handlers connected to the signal. That puts the reset
    // into the queue before the action which the monitor queues for the same key.
    gulong hookId = g_signal_add_emission_hook(
        signalId, 0,
        [](GSignalInvocationHint*, guint, const GValue* values, gpointer data) -> gboolean {
            // The first value is the surface that emits the signal, the second is the event.
            auto* event = static_cast<GdkEvent*>(g_value_get_pointer(&values[1]));
            if (gdk_event_get_event_type(event) == GDK_KEY_PRESS &&
                gdk_key_event_get_keyval(event) == GDK_KEY_r) {
                auto* monitor = static_cast<Hook*>(data)->monitor;
                // The reset is posted, not done here, because the monitor must still be alive to
                // consume this very key press.
                MainQueue::post([monitor] { monitor->reset(); });
            }
            // TRUE keeps the hook installed, so it has to be removed by hand before the local
            // struct it points to goes out of scope.
            return TRUE;
        },
        &hook, nullptr);
    KeyInput::press(window, {XK_Control_L, XK_r});
    ASSERT_TRUE(runUntil([&] { return !monitor; }));
    g_signal_remove_emission_hook(signalId, hookId);
    // Lets the action queued behind the reset come up, so that the empty recorder proves it was
    // dropped and not merely late.
    drainMainLoop();
    EXPECT_TRUE(recorder.performed.empty()) << "the action queued for a gone monitor never ran";
    EXPECT_FALSE(entrySaw(GDK_KEY_r)) << "the key was still consumed while the monitor was there";

    KeyInput::press(window, {XK_Control_L, XK_r});
    ASSERT_TRUE(runUntil([&] { return entrySaw(GDK_KEY_r); }))
        << "with the monitor gone the key reaches the entry";
    EXPECT_TRUE(recorder.performed.empty());
}
} // namespace
