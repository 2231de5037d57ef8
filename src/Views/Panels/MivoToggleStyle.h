#pragma once

#include "Views/Kit/Animator.h"

#include <gdkmm/rgba.h>
#include <gtkmm/button.h>
#include <sigc++/sigc++.h>

class Surface;

// The capsule switch of the extension rows: a track in the accent when on, faint white when off,
// with the knob at the trailing end when on; between the two the track's colour and the knob
// move on a quick spring. It shows the state it is given and changes nothing itself: a click, or
// Space or Return while it has the focus, reports the state asked for, and its owner sets the
// state the model then holds.
class MivoToggleStyle : public Gtk::Button {
public:
    static constexpr int trackWidth = 34;
    static constexpr int trackHeight = 19;
    static constexpr Motion trackSpring = Motion::spring(0.25, 0.75);

    explicit MivoToggleStyle(Gdk::RGBA accent);

    void setOn(bool on);
    bool isOn() const { return m_on; }
    void setAccent(const Gdk::RGBA& accent);
    // How far the switch is from off (0) to on (1) in the frame drawn.
    const Animator& travel() const { return m_travel; }

    // The negation of the state shown when it was asked.
    sigc::signal<void(bool)> written;

private:
    void refresh();

    Gdk::RGBA m_accent;
    bool m_on = false;
    Surface* m_track;
    Gtk::Widget* m_rail;
    Animator m_travel{*this, 0};
};
