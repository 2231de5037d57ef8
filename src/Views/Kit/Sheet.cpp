/*
 * Sets up a window that turns close requests into `closeRequested`, and manages the one sheet
 * stacked on it. `stack` ties the new sheet's signal to `unstack`, which hides it and moves it to
 * `m_unstacked`, so it outlives the handler that may have asked.
 */
#include "Views/Kit/Sheet.h"

#include "Views/Kit/Later.h"

#include <gtkmm/application.h>
#include <gtkmm/eventcontrollerkey.h>

Sheet::Sheet(Gtk::Window* parent, const Style& style) {
    set_name(style.name);
    set_title(style.title);
    if (parent) {
        set_transient_for(*parent);
        if (auto application = parent->get_application())
            set_application(application);
    }
    set_resizable(false);
    set_default_size(style.width, style.height);
    if (style.kind != Kind::dialog)
        add_css_class("mivo");
    if (style.kind == Kind::sheet) {
        set_modal(true);
        set_decorated(false);
        add_css_class("mivo-sheet");
        auto keys = Gtk::EventControllerKey::create();
        keys->signal_key_pressed().connect(
            [this](guint keyval, guint, Gdk::ModifierType) {
                if (keyval != GDK_KEY_Escape)
                    return false;
                requestClose();
                return true;
            },
            false);
        add_controller(keys);
    }
    // Connected ahead of the default handler; returning true stops GTK from closing the window
    // itself.
    signal_close_request().connect(
        [this] {
            requestClose();
            return true;
        },
        false);
}

Sheet& Sheet::stack(const Style& style) {
    unstack();
    m_stacked = std::make_unique<Sheet>(*this, style);
    Sheet* stacked = m_stacked.get();
    stacked->closeRequested.connect([this, stacked] {
        // A late request from a sheet already replaced must not take down its successor, hence the
        // comparison.
        if (m_stacked.get() == stacked)
            unstack();
    });
    return *stacked;
}

void Sheet::unstack() {
    if (!m_stacked)
        return;
    // It may be one of its own handlers asking.
    m_stacked->set_visible(false);
    // Several sheets taken down in one turn wait here together; the first deferred call deletes
    // them all and the others find the list empty.
    m_unstacked.push_back(std::move(m_stacked));
    later(*this, [this] { m_unstacked.clear(); });
}
