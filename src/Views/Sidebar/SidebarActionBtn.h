#pragma once

#include "Views/Kit/Animator.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include <string>

class StatusDot;

// A button of the sidebar's bottom bar: its symbol and label, full width, drawn in its active
// colour with a glowing dot while active. Without its label (the compact sidebar) it shows its
// symbol alone, at most 36 points wide and with no dot, and its label becomes its tooltip and the
// name assistive technologies read. Its face fades into the hovered look in a 0.12 s ease-out and
// into the active one in a 0.15 s ease-out. `signal_clicked()` reports a click.
class SidebarActionBtn : public Gtk::Button {
public:
    static constexpr int iconOnlyWidth = 36;
    static constexpr Motion hoverMotion = Motion::easeOut(0.12);
    static constexpr Motion activeMotion = Motion::easeOut(0.15);

    SidebarActionBtn(const std::string& icon, const std::string& label, const Gdk::RGBA& activeColor);

    void setIcon(const std::string& icon);
    void setLabel(const std::string& label);
    const std::string& label() const { return m_labelText; }
    void setShowsLabel(bool shows);
    bool showsLabel() const { return m_showsLabel; }
    void setActive(bool active);
    bool active() const { return m_active; }
    bool hovered() const { return m_hovered; }
    bool moving() const { return m_hover.moving() || m_activeness.moving(); }

    const Surface& face() const { return *m_face; }
    const SymbolView& symbol() const { return *m_symbol; }
    const Gtk::Label& caption() const { return *m_caption; }
    // The active dot; shown only while active with the label.
    const Gtk::Widget& dot() const;

private:
    // Whether the label shows: the wide look, with a label to show.
    bool labelShown() const { return m_showsLabel && !m_labelText.empty(); }
    void refresh();
    // Draws the looks as far as they have come.
    void restyle();

    std::string m_labelText;
    Gdk::RGBA m_activeColor;
    Surface* m_face;
    SymbolView* m_symbol;
    Gtk::Label* m_caption;
    Gtk::Widget* m_spacer;
    StatusDot* m_dot;
    bool m_showsLabel = true;
    bool m_active = false;
    bool m_hovered = false;
    Animator m_hover{*this};
    Animator m_activeness{*this};
};
