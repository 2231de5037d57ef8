#pragma once

#include "Models/Extensions/PackageSummary.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <sigc++/sigc++.h>

#include <string>

// The question asked before an imported package is installed: which extension it is, what it
// carries and, for an id already installed, what it replaces. It is shown in a sheet stacked over
// the panel's, where Cancel is the default, so Return, Escape and closing the sheet install
// nothing.
class PackageConfirmation : public Gtk::Box {
public:
    static constexpr int sheetWidth = 380;
    static std::string windowTitle(const PackageSummary& summary) { return summary.confirm + " Extension"; }

    explicit PackageConfirmation(const PackageSummary& summary);

    Gtk::Button& installButton() { return *m_install; }
    Gtk::Button& cancelButton() { return *m_cancel; }
    // Answers as Cancel does, for whatever closes the sheet; nothing once answered.
    void cancel() { answer(false); }

    // Once: true for Install, false for anything else.
    sigc::signal<void(bool)> answered;

private:
    void answer(bool install);
    Gtk::Widget* makeButtons(const PackageSummary& summary);

    Gtk::Button* m_install = nullptr;
    Gtk::Button* m_cancel = nullptr;
    bool m_answered = false;
};
