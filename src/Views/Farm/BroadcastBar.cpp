/*
 * Builds the bar as a background that holds a surface that holds a row, and wires the entry and
 * the button to two handlers. An edit runs refresh, which shows or hides the button; Return and a
 * click both run send, which hands the text to whoever is connected to broadcastRequested.
 */
#include "Views/Farm/BroadcastBar.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/NonDraggableBackground.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

BroadcastBar::BroadcastBar() {
    set_name("BroadcastBar");
    // GTK takes this as the least width; -1 leaves the height to the content.
    set_size_request(maxWidth, -1);
    set_valign(Gtk::Align::CENTER);
    auto* background = Gtk::make_managed<NonDraggableBackground>();
    background->set_hexpand(true);
    auto* surface = Gtk::make_managed<Surface>();
    surface->setShape(Squircle(8));
    surface->setFills({white(0.05)});
    surface->setHairline(Hairline{0.5, Gradient::solid(white(0.07))});
    background->setChild(surface);
    append(*background);

    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    row->set_margin_start(10);
    row->set_margin_end(10);
    row->set_margin_top(6);
    row->set_margin_bottom(6);
    auto* antenna = Gtk::make_managed<SymbolView>("antenna.radiowaves.left.and.right", 9, white(0.3));
    antenna->set_valign(Gtk::Align::CENTER);
    row->append(*antenna);
    m_field = Gtk::make_managed<Gtk::Entry>();
    m_field->set_name("BroadcastField");
    m_field->add_css_class("mivo-farm-broadcast");
    m_field->set_placeholder_text("Broadcast URL to all\u2026");
    m_field->set_hexpand(true);
    m_field->set_width_chars(1);
    m_field->signal_changed().connect(sigc::mem_fun(*this, &BroadcastBar::refresh));
    m_field->signal_activate().connect(sigc::mem_fun(*this, &BroadcastBar::send));
    row->append(*m_field);
    m_send = Gtk::make_managed<Gtk::Button>();
    m_send->set_name("BroadcastSendButton");
    m_send->add_css_class("mivo-borderless");
    m_send->set_valign(Gtk::Align::CENTER);
    m_send->set_child(*Gtk::make_managed<SymbolView>("arrow.right.circle.fill", 12, white(0.55)));
    m_send->signal_clicked().connect(sigc::mem_fun(*this, &BroadcastBar::send));
    row->append(*m_send);
    surface->setChild(row);
    // No edit has been signalled yet, so this call hides the button of the still empty field.
    refresh();
}

void BroadcastBar::refresh() {
    m_send->set_visible(!m_field->get_text().empty());
}

// Return in an empty field emits an empty string, as only the button is hidden then; listeners get
// the text untrimmed.
void BroadcastBar::send() {
    broadcastRequested.emit(m_field->get_text());
}
