/*
 * Builds a small modal window whose button, Escape key and close request do nothing but clear the
 * about flag in AppState. The sheet never hides or destroys itself, so taking it down is left to
 * the code that follows the flag, and appState must outlive the window because the handlers keep a
 * reference to it.
 */
#include "Views/Window/AboutSheet.h"

#include "Models/Settings/AppState.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

AboutSheet::AboutSheet(Gtk::Window& parent, AppState& appState) {
    set_name("AboutSheet");
    set_title(windowTitle);
    set_transient_for(parent);
    // One of the application's windows, so the shortcuts act while it has the keys.
    if (auto application = parent.get_application())
        set_application(application);
    set_modal(true);
    set_decorated(false);
    set_resizable(false);
    set_default_size(360, 300);
    add_css_class("mivo");
    add_css_class("mivo-sheet");

    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 10);
    column->set_valign(Gtk::Align::CENTER);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("org.mivo.browser");
    icon->set_pixel_size(64);
    auto* name = Gtk::make_managed<Gtk::Label>("Mivo Browser");
    name->add_css_class("mivo-empty-title");
    auto* close = Gtk::make_managed<Gtk::Button>("CLOSE");
    close->set_halign(Gtk::Align::CENTER);
    close->signal_clicked().connect([&appState] { appState.setShowAbout(false); });
    column->append(*icon);
    column->append(*name);
    column->append(*close);
    set_child(*column);

    auto keys = Gtk::EventControllerKey::create();
    // Connected ahead of the default handler. Escape is consumed by returning true; other keys
    // return false and travel on.
    keys->signal_key_pressed().connect(
        [&appState](guint keyval, guint, Gdk::ModifierType) {
            if (keyval != GDK_KEY_Escape)
                return false;
            appState.setShowAbout(false);
            return true;
        },
        false);
    add_controller(keys);
    // Returning true stops GTK's own close handling, which would destroy the window.
    signal_close_request().connect(
        [&appState] {
            appState.setShowAbout(false);
            return true;
        },
        false);
}
