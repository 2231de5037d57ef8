#pragma once

#include "Models/Extensions/MivoExtension.h"
#include "Views/Kit/Animator.h"
#include "Views/Kit/Surface.h"

#include <gdkmm/rgba.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <sigc++/sigc++.h>

#include <string>

class MivoToggleStyle;
class ExtensionTile;
class SymbolView;
class TransitionBin;

// One installed extension in an extensions panel: its tile, name, version and tagline, the trash
// button while the row is hovered or holds a focus the keyboard brought there, and its switch, or,
// for an on-demand extension of a list that pins, its pin button. It shows the record it is given
// and reports what is asked of it; the panel acts. Its tint eases between switched on and off,
// and the trash scales and fades in and out as the hover comes and goes.
class ExtensionRow : public Surface {
public:
    struct Style {
        bool pinsOnDemand = true;
        // The white of a switched-off row's fill.
        double restingFill = 0.025;
        // How the tint follows the switch, and the trash the hover.
        Motion enabledMotion = Motion::easeOut(0.2);
        Motion hoverMotion = Motion::easeOut(0.15);
    };

    ExtensionRow(const MivoExtension& extension, Style style);
    ~ExtensionRow() override;

    void update(const MivoExtension& extension);
    const std::string& extensionId() const { return m_id; }
    void setHovered(bool hovered);
    // Whether the trash button can be used now: hovered, or the focus is in the row and was
    // brought there by the keyboard (a click leaves the focus where it lands, and hides it).
    bool showsTrash() const;
    // From the switched-off tint (0) to the switched-on one (1), in the frame drawn.
    const Animator& enabledLook() const { return m_enabledLook; }
    // The trash button's way in and out.
    TransitionBin& trashBin() const { return *m_trashBin; }

    sigc::signal<void()> toggleRequested;
    sigc::signal<void()> pinRequested;
    sigc::signal<void()> removeRequested;
    // The pointer entering (true) or leaving the row.
    sigc::signal<void(bool)> hoverChanged;

private:
    void refreshTrash();
    void refreshTint();

    bool holdsFocus() const;

    Style m_style;
    std::string m_id;
    bool m_hovered = false;
    // A press in the row came after the last key pressed in it: the focus it holds is the pointer's.
    bool m_pointerFocus = false;
    bool m_showsPin = false;
    bool m_trashShown = false;
    Gdk::RGBA m_accent;
    ExtensionTile* m_tile;
    Gtk::Label* m_name;
    Gtk::Label* m_version;
    Gtk::Label* m_tagline;
    Gtk::Button* m_trash;
    TransitionBin* m_trashBin;
    Gtk::Button* m_pin;
    SymbolView* m_pinSymbol;
    MivoToggleStyle* m_switch;
    Animator m_enabledLook{*this, 0};
    // The window's focus and whether it shows, watched while the row is shown.
    sigc::connection m_focusWatch;
    sigc::connection m_focusVisibleWatch;
};
