/*
 * Draws the switch as a button around a track that holds a knob; both setters store their value
 * and leave the drawing to refresh(), while a click only emits, so the knob moves once the owner
 * calls setOn().
 */
#include "Views/Panels/MivoToggleStyle.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Surface.h"

MivoToggleStyle::MivoToggleStyle(Gdk::RGBA accent) : m_accent(accent) {
    set_name("MivoToggleStyle");
    add_css_class("mivo-borderless");
    add_css_class("mivo-ext-switch");
    set_valign(Gtk::Align::CENTER);
    m_track = Gtk::make_managed<Surface>();
    m_track->setShape(Squircle(trackHeight / 2.0));
    m_track->set_size_request(trackWidth, trackHeight);
    m_knob = Gtk::make_managed<Surface>();
    m_knob->set_name("MivoToggleKnob");
    // 7.5 is half of the knob's 15; with the margin of 2 around it the knob fills the track's
    // height, 2 + 15 + 2 = 19.
    m_knob->setShape(Squircle(7.5));
    m_knob->setFills({Gdk::RGBA(1, 1, 1, 1)});
    m_knob->setShadows({{Gdk::RGBA(0, 0, 0, 0.25), 2, 0, 1}});
    m_knob->set_size_request(15, 15);
    m_knob->set_margin(2);
    m_knob->set_valign(Gtk::Align::CENTER);
    m_knob->set_can_target(false);
    m_track->setChild(m_knob);
    set_child(*m_track);
    signal_clicked().connect([this] { written.emit(!m_on); });
    refresh();
}

void MivoToggleStyle::setOn(bool on) {
    if (on == m_on)
        return;
    m_on = on;
    refresh();
}

void MivoToggleStyle::setAccent(const Gdk::RGBA& accent) {
    m_accent = accent;
    refresh();
}

void MivoToggleStyle::refresh() {
    m_track->setFills({m_on ? m_accent : white(0.1)});
    m_knob->set_halign(m_on ? Gtk::Align::END : Gtk::Align::START);
}
