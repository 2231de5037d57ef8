/*
 * Builds the row's widgets once and repaints them from the space's record, looked up by id each
 * time. A change of the profiles, the pointer entering or leaving, and a change of the window's
 * selection all end in refresh(), the one place that sets the colours, texts and visibility. Input
 * goes the other way: a click or key asks the window to switch and the badge asks the profiles to
 * toggle sleep, without either touching the row's own state. The row shows the result when the
 * changed signals bring it back to refresh().
 */
#include "Views/Sidebar/LiquidSpaceRow.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/AccessibleName.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Hover.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TextLine.h"
#include "Views/Sidebar/LiquidOrb.h"
#include "Views/Sidebar/SpaceActions.h"
#include "Views/Sidebar/SpaceAvatar.h"
#include "Views/Sidebar/StatusDot.h"
#include "Views/Sidebar/SymbolSize.h"
#include "Views/State/WindowState.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/box.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/gestureclick.h>

LiquidSpaceRow::LiquidSpaceRow(const Uuid& id, ProfileManager& profiles, WindowState& window)
    : m_id(id), m_profiles(profiles), m_window(window), m_menu(*this, profiles, window, id) {
    set_name("LiquidSpaceRow");
    add_css_class("mivo-space-row");
    setShape(Squircle(10));
    // The row is no button, so it has to be made focusable itself for the key controller below to
    // receive keys.
    set_focusable(true);

    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 9);
    row->set_margin_start(8);
    row->set_margin_end(8);
    row->set_margin_top(7);
    row->set_margin_bottom(7);

    m_avatar = Gtk::make_managed<SpaceAvatar>(SpaceAvatar::row);
    // The glow reaches past the tile; the row keeps its height to the tile's.
    m_avatar->set_margin_top(-3);
    m_avatar->set_margin_bottom(-3);

    auto* text = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    text->set_valign(Gtk::Align::CENTER);
    text->set_hexpand(true);
    auto* nameLine = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 5);
    m_name = makeTextLine("SpaceRowName", "mivo-space-row-name");
    // The refresh() that ends the constructor recolours the orb with the space's accent and hides
    // it unless the row is lit.
    m_orb = Gtk::make_managed<LiquidOrb>(Palette::mivoPurple);
    m_orb->set_valign(Gtk::Align::CENTER);
    nameLine->append(*m_name);
    nameLine->append(*m_orb);
    auto* statusLine = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 4);
    m_statusDot = Gtk::make_managed<StatusDot>(3.5);
    m_status = Gtk::make_managed<Gtk::Label>();
    m_status->set_name("SpaceRowStatus");
    m_status->add_css_class("mivo-space-row-status");
    m_status->set_xalign(0);
    statusLine->append(*m_statusDot);
    statusLine->append(*m_status);
    text->append(*nameLine);
    text->append(*statusLine);

    m_badge = Gtk::make_managed<Gtk::Button>();
    m_badge->set_name("SpaceRowBadge");
    m_badge->add_css_class("mivo-borderless");
    m_badge->set_valign(Gtk::Align::CENTER);
    auto* badgeFace = Gtk::make_managed<Surface>();
    badgeFace->setShape(Squircle(5));
    badgeFace->setFills({white(0.04)});
    badgeFace->setClipsChild(true);
    badgeFace->set_size_request(20, 20);
    m_badgeSymbol = Gtk::make_managed<SymbolView>("moon.fill", symbolPixels(8), white(0.18));
    m_badgeSymbol->set_halign(Gtk::Align::CENTER);
    m_badgeSymbol->set_valign(Gtk::Align::CENTER);
    badgeFace->setChild(m_badgeSymbol);
    m_badge->set_child(*badgeFace);
    // The badge sleeps or wakes the space and nothing else: the row is not selected.
    m_badge->signal_clicked().connect([this] { m_profiles.toggleSleep(m_id); });

    row->append(*m_avatar);
    row->append(*text);
    row->append(*m_badge);
    setChild(row);

    auto primary = Gtk::GestureClick::create();
    primary->set_button(GDK_BUTTON_PRIMARY);
    // The second release of a double click arrives with a count of 2 and is ignored, so a double
    // click switches once.
    primary->signal_released().connect([this](int presses, double, double) {
        if (presses == 1)
            click();
    });
    add_controller(primary);
    auto secondary = Gtk::GestureClick::create();
    secondary->set_button(GDK_BUTTON_SECONDARY);
    secondary->signal_pressed().connect([this](int, double x, double y) { openMenu(x, y); });
    add_controller(secondary);
    // From the keyboard: Return or Space opens the space, the menu key opens the menu.
    auto keys = Gtk::EventControllerKey::create();
    // The final false connects this handler ahead of the default one. Returning true ends the key
    // press here; other keys return false and travel on, so that focus movement keeps working.
    keys->signal_key_pressed().connect(
        [this](guint key, guint, Gdk::ModifierType modifiers) {
            // Only the Shift bit is looked at, so a lock key or another modifier held as well does
            // not stop Shift+F10.
            bool shift = (modifiers & Gdk::ModifierType::SHIFT_MASK) == Gdk::ModifierType::SHIFT_MASK;
            if (key == GDK_KEY_Return || key == GDK_KEY_KP_Enter || key == GDK_KEY_space) {
                click();
                return true;
            }
            if (key == GDK_KEY_Menu || (key == GDK_KEY_F10 && shift)) {
                // A key press has no pointer position, so the menu opens at the row's middle: a
                // row of 240 by 40 gives 120, 20.
                openMenu(get_width() / 2.0, get_height() / 2.0);
                return true;
            }
            return false;
        },
        false);
    add_controller(keys);
    trackHover(*this, [this](bool inside) {
        m_hovered = inside;
        refresh();
    });

    // The profiles and the window are only referenced and may outlive the row. Binding with
    // sigc::mem_fun to a trackable widget drops both connections when the row is destroyed.
    m_profiles.changed.connect(sigc::mem_fun(*this, &LiquidSpaceRow::refresh));
    m_window.changed.connect(sigc::mem_fun(*this, &LiquidSpaceRow::windowChanged));
    refresh();
}

void LiquidSpaceRow::click() {
    // The record is looked up at the moment of the click, and is null once the space is gone. A
    // sleeping space is not opened from here; it has to be woken first. Return and Space come
    // through the same check.
    const Profile* space = SpaceActions::current(m_profiles, m_id);
    if (!space || space->isSleeping)
        return;
    m_window.switchTo(m_id);
}

void LiquidSpaceRow::openMenu(double x, double y) {
    m_menu.popup(x, y);
}

void LiquidSpaceRow::size_allocate_vfunc(int width, int height, int baseline) {
    // The base class lays out the row first; GTK expects a widget that parents a popover to
    // present it from its own size allocation, so that an open menu follows the row.
    Surface::size_allocate_vfunc(width, height, baseline);
    m_menu.present();
}

void LiquidSpaceRow::windowChanged() {
    // The window's signal reaches every row that is connected, so each compares the selection with
    // the one it last drew. Going from space A to B repaints those two rows, while the row of C
    // does nothing. This relies on m_selected being written in refresh() alone.
    if ((m_window.selectedProfileID() == m_id) != m_selected)
        refresh();
}

// Safe to run any number of times, as each property is set for both outcomes and nothing is left
// from the previous state. With the record gone it returns before writing, so the row keeps its
// last look.
void LiquidSpaceRow::refresh() {
    const Profile* space = SpaceActions::current(m_profiles, m_id);
    if (!space)
        return; // gone; its list takes the row away
    bool sleeping = space->isSleeping;
    m_selected = m_window.selectedProfileID() == m_id;
    // Selected and lit part ways for a sleeping space: its row can be selected, with the name
    // styled so and the badge showing, yet has no orb, highlight or border.
    m_lit = m_selected && !sleeping;
    Gdk::RGBA accent = hexToColor(space->tintColorHex);

    m_avatar->setSpace(accent, space->icon, sleeping, m_lit);
    m_name->set_text(space->name);
    // The two classes are independent, and a selected sleeping space carries both. Each is removed
    // as well as added because the label lives on between refreshes.
    for (auto [css, on] : {std::pair{"selected", m_selected}, std::pair{"sleeping", sleeping}}) {
        if (on)
            m_name->add_css_class(css);
        else
            m_name->remove_css_class(css);
    }
    m_orb->setColor(accent);
    m_orb->set_visible(m_lit);
    // Sleeping is tested before persistence, here and in the text below: a persistent space that
    // sleeps shows the gray dot and "Sleeping".
    m_statusDot->setColor(sleeping              ? atOpacity(SpaceAvatar::gray, 0.25)
                          : space->isPersistent ? atOpacity(Palette::mivoGreen, 0.5)
                                                : atOpacity(Palette::mivoOrange, 0.5));
    m_status->set_text(sleeping ? "Sleeping" : space->isPersistent ? "Persistent" : "Incognito");

    // A hidden badge takes no room in the box, so the expanding text column gets its width until
    // the row is hovered or selected.
    m_badge->set_visible(m_hovered || m_selected);
    // Symbol and accessible name tell what a click will do, not the present state: a sleeping
    // space shows the bolt and is named "Wake".
    m_badgeSymbol->setSymbol(sleeping ? "bolt.fill" : "moon.fill");
    m_badgeSymbol->setColor(sleeping ? atOpacity(Palette::mivoGreen, 0.7) : white(0.18));
    setAccessibleName(*m_badge, sleeping ? "Wake" : "Sleep");

    // The highlight from the leading edge: the accent fading out across the row.
    Gradient fromLeadingEdge;
    fromLeadingEdge.from = {0, 0.5};
    fromLeadingEdge.to = {0.75, 0.5};
    // Lit comes before hover, so the pointer does not alter a lit row's fill. A sleeping row under
    // the pointer meets neither condition and ends in the last branch, which clears the fills.
    if (m_lit) {
        fromLeadingEdge.stops = {{0, atOpacity(accent, 0.12)}, {1, white(0)}};
        setFills({atOpacity(accent, 0.07), fromLeadingEdge});
    } else if (m_hovered && !sleeping) {
        fromLeadingEdge.stops = {{0, atOpacity(accent, 0.09)}, {0.5, atOpacity(accent, 0.02)}, {1, white(0)}};
        setFills({fromLeadingEdge, atOpacity(materialTint(Material::ultraThin), 0.4)});
    } else {
        setFills({});
    }
    // The border follows the same three cases as the fills; a change to one set of conditions
    // needs the same change in the other.
    if (m_lit)
        setHairline(Hairline{
            0.5, Gradient::diagonal({atOpacity(accent, 0.35), atOpacity(accent, 0.1), white(0), white(0)})});
    else if (m_hovered && !sleeping)
        setHairline(Hairline{0.5, Gradient::diagonal({white(0.12), white(0)})});
    else
        setHairline(std::nullopt); // a sleeping row never shows a border
}
