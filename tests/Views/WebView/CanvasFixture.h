#pragma once

#include "Views/Kit/Stylesheet.h"
#include "Views/WebView/WebViewFixture.h"
#include "support/SimulatedInput.h"
#include "support/WidgetTree.h"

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
class CanvasFixture : public WebViewFixture, public WidgetTree {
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

    template <typename C> static C* controller(Gtk::Widget& widget) {
        return SimulatedInput::controller<C>(widget);
    }
    static bool press(Gtk::Widget& widget) { return SimulatedInput::press(widget); }

    // Return in the text field, as the user presses it.
    static void pressReturn(Gtk::Entry& entry) {
        g_signal_emit_by_name(gtk_editable_get_delegate(GTK_EDITABLE(entry.gobj())), "activate");
    }

    static void click(Gtk::Widget& widget) { SimulatedInput::click(widget); }
    static void hover(Gtk::Widget& widget, bool inside) { SimulatedInput::hover(widget, inside); }
};
