#pragma once

#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

#include <gtkmm/button.h>

#include <string>

// The icon-only form of an action pill, in the compact sidebar: its symbol in its colour on a
// small tile that takes the colour at once while the pointer is over it. It is named for
// assistive technologies by its tooltip; `signal_clicked()` reports a click.
class CompactAction : public Gtk::Button {
public:
    static constexpr int faceWidth = 34;
    static constexpr int faceHeight = 28;

    CompactAction(const std::string& icon, const std::string& name, const Gdk::RGBA& color);

    void setColor(const Gdk::RGBA& color);
    bool hovered() const { return m_hovered; }
    const Surface& face() const { return *m_face; }
    const SymbolView& symbol() const { return *m_symbol; }

private:
    void refresh();

    Gdk::RGBA m_color;
    Surface* m_face;
    SymbolView* m_symbol;
    bool m_hovered = false;
};
