/*
 * Shows the spinner while the phone's slot is loading and hides it otherwise; the slot's change
 * signal drives a refresh that reads the state afresh.
 */
#include "Views/Farm/PhoneLoadingIndicator.h"

#include <cmath>

namespace {
// The platform's small circular indicator, at half its size.
constexpr int spinnerSize = 10;
} // namespace

PhoneLoadingIndicator::PhoneLoadingIndicator(std::shared_ptr<PhoneSlot> slot, double cs)
    : Gtk::Box(Gtk::Orientation::VERTICAL, 0), m_slot(std::move(slot)) {
    set_name("PhoneLoadingIndicator");
    set_can_target(false);
    set_valign(Gtk::Align::START);
    set_halign(Gtk::Align::CENTER);
    m_spinner.add_css_class("mivo-phone-spinner");
    m_spinner.set_size_request(spinnerSize, spinnerSize);
    // The gap follows the shell's scale: at cs 0.5 it is 21.
    m_spinner.set_margin_top(static_cast<int>(std::lround(42 * cs)));
    append(m_spinner);
    m_slot->changed.connect(sigc::mem_fun(*this, &PhoneLoadingIndicator::refresh));
    // The signal tells only of later changes, so the present state is read here.
    refresh();
}

void PhoneLoadingIndicator::refresh() {
    bool loading = m_slot->isLoading();
    m_spinner.set_visible(loading);
    m_spinner.set_spinning(loading);
}
