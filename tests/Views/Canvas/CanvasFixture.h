#pragma once

#include "Views/Kit/Stylesheet.h"
#include "Views/WebView/WebViewFixture.h"

#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/eventcontrollermotion.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/label.h>
#include <gtkmm/settings.h>

#include <functional>
#include <string>
#include <vector>

// The canvas parts are shown in the fixture's window with the application stylesheet and
// without animations.
class CanvasFixture : public WebViewFixture {
protected:
    CanvasFixture() {
        installApplicationStylesheet(window->get_display());
        Gtk::Settings::get_default()->property_gtk_enable_animations() = false;
    }

    // Shows the widget in the window and waits until it has been laid out.
    template <typename W> W& show(W& widget) {
        shelf->append(widget);
        EXPECT_TRUE(runUntil([&] { return widget.get_width() > 0 && widget.get_mapped(); }));
        return widget;
    }

    // Takes every shown widget out of the window. A fixture whose widgets refer to its own
    // members calls this first in its destructor: taking the window down later unmaps them, and
    // a pointer leaving them then runs their handlers after those members are gone.
    void removeShown() {
        while (auto* child = shelf->get_first_child())
            shelf->remove(*child);
    }

    // Runs the function on the widget and every widget below it.
    static void walk(Gtk::Widget& widget, const std::function<void(Gtk::Widget&)>& visit) {
        visit(widget);
        for (auto* child = widget.get_first_child(); child; child = child->get_next_sibling())
            walk(*child, visit);
    }

    template <typename W = Gtk::Widget> static W* find(Gtk::Widget& root, const std::string& name) {
        W* found = nullptr;
        walk(root, [&](Gtk::Widget& widget) {
            if (!found && std::string(widget.get_name()) == name)
                found = dynamic_cast<W*>(&widget);
        });
        return found;
    }

    // The texts of every label below the widget, and every tooltip.
    static std::vector<std::string> texts(Gtk::Widget& root) {
        std::vector<std::string> all;
        walk(root, [&](Gtk::Widget& widget) {
            if (auto* label = dynamic_cast<Gtk::Label*>(&widget); label && label->get_visible())
                all.push_back(label->get_text());
            if (!widget.get_tooltip_text().empty())
                all.push_back(widget.get_tooltip_text());
        });
        return all;
    }

    // The first controller of the type attached to the widget.
    template <typename C> static C* controller(Gtk::Widget& widget) {
        auto list = widget.observe_controllers();
        for (guint i = 0; i < list->get_n_items(); ++i) {
            auto object = list->get_object(i);
            if (auto* found = dynamic_cast<C*>(object.get()))
                return found;
        }
        return nullptr;
    }

    // Activates the button as the keyboard does and waits for its click, which the toolkit
    // reports once the pressed look has shown.
    static bool press(Gtk::Widget& widget) {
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

    // Return in the text field, as the user presses it.
    static void pressReturn(Gtk::Entry& entry) {
        g_signal_emit_by_name(gtk_editable_get_delegate(GTK_EDITABLE(entry.gobj())), "activate");
    }

    // A single click released on the widget's click gesture.
    static void click(Gtk::Widget& widget) {
        auto* gesture = controller<Gtk::GestureClick>(widget);
        ASSERT_TRUE(gesture) << widget.get_name();
        g_signal_emit_by_name(gesture->gobj(), "released", 1, 1.0, 1.0);
    }
    // The pointer entering or leaving the widget.
    static void hover(Gtk::Widget& widget, bool inside) {
        auto* motion = controller<Gtk::EventControllerMotion>(widget);
        ASSERT_TRUE(motion) << widget.get_name();
        if (inside)
            g_signal_emit_by_name(motion->gobj(), "enter", 1.0, 1.0);
        else
            g_signal_emit_by_name(motion->gobj(), "leave");
    }
};
