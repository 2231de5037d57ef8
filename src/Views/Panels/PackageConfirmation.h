#pragma once

#include "Models/Extensions/PackageSummary.h"

#include <gtkmm/button.h>
#include <gtkmm/window.h>
#include <sigc++/sigc++.h>

// The small modal window that asks before an imported package is installed: which extension it
// is, what it carries and, for an id already installed, what it replaces. Cancel is the default,
// so Return, Escape and closing the window install nothing.
class PackageConfirmation : public Gtk::Window {
public:
    PackageConfirmation(Gtk::Window* parent, const PackageSummary& summary);

    Gtk::Button& installButton() { return *m_install; }
    Gtk::Button& cancelButton() { return *m_cancel; }

    // Once: true for Install, false for anything else.
    sigc::signal<void(bool)> answered;

private:
    void answer(bool install);

    Gtk::Button* m_install;
    Gtk::Button* m_cancel;
    bool m_answered = false;
};
