#pragma once

#include <gdkmm/rgba.h>
#include <gtkmm/button.h>
#include <sigc++/sigc++.h>

class Surface;

// The capsule switch of the extension rows: a track in the accent when on, faint white when off,
// with the knob at the trailing end when on. It shows the state it is given and changes nothing
// itself: a click, or Space or Return while it has the focus, reports the state asked for, and
// its owner sets the state the model then holds.
class MivoToggleStyle : public Gtk::Button {
public:
    static constexpr int trackWidth = 34;
    static constexpr int trackHeight = 19;

    explicit MivoToggleStyle(Gdk::RGBA accent);

    void setOn(bool on);
    bool isOn() const { return m_on; }
    void setAccent(const Gdk::RGBA& accent);

    // The negation of the state shown when it was asked.
    sigc::signal<void(bool)> written;

private:
    void refresh();

    Gdk::RGBA m_accent;
    bool m_on = false;
    Surface* m_track;
    Surface* m_knob;
};
