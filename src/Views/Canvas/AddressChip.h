#pragma once

#include "Models/Browsing/BrowserTab.h"
#include "Views/Canvas/AddressChipState.h"
#include "Views/Kit/Observed.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/spinner.h>

#include <memory>

class SymbolView;

// The chip at the start of the tab strip: a lock for the active tab's address, its host, and a
// small spinner while the page loads, in a place kept for it. A click opens the command bar.
class AddressChip : public Gtk::Button {
public:
    AddressChip();

    // Follows the tab's address and loading state; none shows nothing of a page.
    void setTab(std::shared_ptr<BrowserTab> tab);

    const AddressChipState& state() const { return m_state; }
    const SymbolView& lock() const { return *m_lock; }
    const Gtk::Label& host() const { return *m_host; }
    const Gtk::Spinner& spinner() const { return *m_spinner; }

private:
    void refresh();

    Observed<BrowserTab> m_tab{sigc::mem_fun(*this, &AddressChip::refresh)};
    AddressChipState m_state;
    SymbolView* m_lock;
    Gtk::Label* m_host;
    Gtk::Spinner* m_spinner;
};
