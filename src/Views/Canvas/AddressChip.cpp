/*
 * Builds a small chip with a lock symbol, a line of host text and a loading spinner, laid out in a
 * row on a rounded face. The constructor makes the widgets once, and refresh alone decides what
 * they show: it turns the followed tab's address and security into a state through
 * addressChipState, then applies it. It runs at the end of construction and whenever following a
 * tab reports true.
 */
#include "Views/Canvas/AddressChip.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

#include <gtkmm/box.h>

AddressChip::AddressChip() {
    set_name("AddressChip");
    add_css_class("mivo-borderless");
    set_valign(Gtk::Align::CENTER);
    set_margin_end(8);
    set_hexpand(false);

    auto* face = Gtk::make_managed<Surface>();
    face->setShape(Squircle(6));
    face->setFills({Gdk::RGBA(1, 1, 1, 0.04)});
    face->setHairline(
        Hairline{0.5, Gradient::diagonal({Gdk::RGBA(1, 1, 1, 0.04), Gdk::RGBA(1, 1, 1, 0.04)})});
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 5);
    row->set_margin_start(8);
    row->set_margin_end(8);
    row->set_margin_top(5);
    row->set_margin_bottom(5);
    m_lock = Gtk::make_managed<SymbolView>("lock.open.fill", 8, atOpacity(Palette::mivoOrange, 0.5));
    m_lock->set_valign(Gtk::Align::CENTER);
    m_host = Gtk::make_managed<Gtk::Label>();
    m_host->set_name("AddressChipHost");
    m_host->add_css_class("mivo-chip-host");
    // Text beyond the 28-character limit ends in an ellipsis instead of widening the chip further.
    m_host->set_ellipsize(Pango::EllipsizeMode::END);
    m_host->set_single_line_mode(true);
    m_host->set_max_width_chars(28);
    // Its 10-point frame is kept while nothing loads, so the chip never changes width and the
    // pills beside it stay put as pages start and finish.
    m_spinner = Gtk::make_managed<Gtk::Spinner>();
    m_spinner->add_css_class("mivo-chip-spinner");
    m_spinner->set_size_request(10, 10);
    m_spinner->set_valign(Gtk::Align::CENTER);
    m_spinner->set_can_target(false);
    row->append(*m_lock);
    row->append(*m_host);
    row->append(*m_spinner);
    face->setChild(row);
    set_child(*face);
    // Must come last, as it writes to the lock, label and spinner made above.
    refresh();
}

void AddressChip::setTab(std::shared_ptr<BrowserTab> tab) {
    if (m_tab.follow(std::move(tab)))
        refresh();
}

void AddressChip::refresh() {
    // Having no tab is a normal case, handled as no address, no secure page and, below, nothing
    // loading.
    m_state = m_tab ? addressChipState(m_tab->url(), m_tab->hasSecurePage())
                    : addressChipState(std::nullopt, false);
    m_lock->setSymbol(m_state.secure ? "lock.fill" : "lock.open.fill");
    m_lock->setColor(m_state.secure ? atOpacity(Palette::mivoGreen, 0.6)
                                    : atOpacity(Palette::mivoOrange, 0.5));
    // Outside text: plain, never markup.
    m_host->set_text(m_state.text);
    bool loading = m_tab && m_tab->isLoading();
    // At opacity 0 the spinner still takes its room in the row, which hiding it would release.
    // Spinning is switched off separately, because an invisible spinner could go on animating.
    m_spinner->set_opacity(loading ? 1 : 0);
    m_spinner->set_spinning(loading);
}
