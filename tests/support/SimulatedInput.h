#pragma once

#include "support/MainLoop.h"

#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/eventcontrollermotion.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/widget.h>

#include <type_traits>

// Input handed straight to a widget's own controllers, as the toolkit would deliver it, for view
// tests that need no real pointer or keys.
namespace SimulatedInput {
// The first controller of the type attached to the widget; for a gesture, one listening to the
// button when a button is named.
template <typename C> C* controller(Gtk::Widget& widget, int button = 0) {
    auto list = widget.observe_controllers();
    for (guint i = 0; i < list->get_n_items(); ++i) {
        auto object = list->get_object(i);
        if (auto* found = dynamic_cast<C*>(object.get())) {
            if constexpr (std::is_base_of_v<Gtk::GestureSingle, C>)
                if (button && static_cast<int>(found->get_button()) != button)
                    continue;
            return found;
        }
    }
    return nullptr;
}

// Activates the button as the keyboard does and waits for its click, which the toolkit reports
// once the pressed look has shown.
inline bool press(Gtk::Widget& widget) {
    auto* button = dynamic_cast<Gtk::Button*>(&widget);
    EXPECT_TRUE(button) << widget.get_name();
    if (!button)
        return false;
    bool clicked = false;
    auto connection = button->signal_clicked().connect([&] { clicked = true; });
    button->activate();
    bool came = runUntil([&] { return clicked; });
    connection.disconnect();
    return came;
}

// A single click released on the widget's click gesture (one of the button, when named).
inline void click(Gtk::Widget& widget, int button = 0) {
    auto* gesture = controller<Gtk::GestureClick>(widget, button);
    ASSERT_TRUE(gesture) << widget.get_name();
    g_signal_emit_by_name(gesture->gobj(), "released", 1, 1.0, 1.0);
}

// The pointer entering or leaving the widget.
inline void hover(Gtk::Widget& widget, bool inside) {
    auto* motion = controller<Gtk::EventControllerMotion>(widget);
    ASSERT_TRUE(motion) << widget.get_name();
    if (inside)
        g_signal_emit_by_name(motion->gobj(), "enter", 1.0, 1.0);
    else
        g_signal_emit_by_name(motion->gobj(), "leave");
}

// A key pressed without modifiers, offered to the widget's key controllers in turn: whether one
// took it.
inline bool pressKey(Gtk::Widget& widget, guint keyval) {
    auto controllers = widget.observe_controllers();
    for (guint i = 0; i < controllers->get_n_items(); ++i)
        if (auto* keys = dynamic_cast<Gtk::EventControllerKey*>(controllers->get_object(i).get())) {
            gboolean handled = false;
            g_signal_emit_by_name(keys->gobj(), "key-pressed", keyval, 0u, GdkModifierType(0), &handled);
            if (handled)
                return true;
        }
    return false;
}
} // namespace SimulatedInput
