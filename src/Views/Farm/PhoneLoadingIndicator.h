#pragma once

#include "Models/Farm/PhoneSlot.h"

#include <gtkmm/box.h>
#include <gtkmm/spinner.h>

#include <memory>

// The small spinner near the top of a phone's screen, under the island, while the phone loads;
// nothing otherwise. It takes no clicks.
class PhoneLoadingIndicator : public Gtk::Box {
public:
    PhoneLoadingIndicator(std::shared_ptr<PhoneSlot> slot, double cs);

    bool shown() const { return m_spinner.get_visible(); }

private:
    void refresh();

    std::shared_ptr<PhoneSlot> m_slot;
    Gtk::Spinner m_spinner;
};
