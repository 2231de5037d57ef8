#pragma once

#include "Views/WebView/PageDialog.h"

#include <gtkmm/box.h>
#include <sigc++/sigc++.h>

namespace Gtk {
class Button;
class Entry;
} // namespace Gtk

// What a page's alert, confirm or prompt shows: the page's host, its message (plain text, never
// markup), the prompt's field, and "OK" with "Cancel" for all but an alert. "OK", Enter in the
// field and "Cancel" each ask to close; the answer is Cancel's unless "OK" asked.
class PageDialogView : public Gtk::Box {
public:
    explicit PageDialogView(const PageDialogRequest& request);

    // What the page hears as the dialog closes.
    PageDialogAnswer answer() const;
    // What Enter presses.
    Gtk::Button& defaultButton() { return *m_ok; }
    // What takes the keys once the dialog is up: the prompt's field, else "OK" (the message can
    // be selected, but typing into it would go nowhere).
    Gtk::Widget& firstFocus();

    sigc::signal<void()> closeRequested;

private:
    Gtk::Widget* makeTitle(const PageDialogRequest& request);
    Gtk::Widget* makeMessage(const PageDialogRequest& request);
    Gtk::Widget* makeField(const PageDialogRequest& request);
    Gtk::Widget* makeButtons();
    void choose(bool confirmed);

    PageDialogRequest::Kind m_kind;
    Gtk::Entry* m_field = nullptr;
    Gtk::Button* m_ok = nullptr;
    bool m_confirmed = false;
};
