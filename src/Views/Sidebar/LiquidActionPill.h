#pragma once

#include "Views/Kit/Animator.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include <string>

// A labelled pill of the sidebar's action row (Vault, History, New): its symbol in its colour
// over a small caption, a faint face that takes the colour while the pointer is over it, fading
// into it and back in a 0.12 s ease-out. The whole pill takes the click; `signal_clicked()`
// reports it.
class LiquidActionPill : public Gtk::Button {
public:
    static constexpr Motion hoverMotion = Motion::easeOut(0.12);

    LiquidActionPill(const std::string& icon, const std::string& label, const Gdk::RGBA& color);

    void setColor(const Gdk::RGBA& color);
    bool hovered() const { return m_hovered; }
    bool moving() const { return m_hover.moving(); }
    const Surface& face() const { return *m_face; }
    const SymbolView& symbol() const { return *m_symbol; }

private:
    void refresh();

    Gdk::RGBA m_color;
    Surface* m_face;
    SymbolView* m_symbol;
    Gtk::Label* m_label;
    bool m_hovered = false;
    Animator m_hover{*this};
};
