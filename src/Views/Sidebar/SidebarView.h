#pragma once

#include "Platform/Url.h"
#include "Views/Kit/Animator.h"
#include "Views/Kit/LooseWidthBin.h"
#include "Views/Kit/Surface.h"
#include "Views/Sidebar/SidebarServices.h"
#include "Views/State/SidebarMode.h"

#include <gtkmm/box.h>
#include <gtkmm/label.h>

#include <array>
#include <optional>

class CompactAction;
class LiquidActionPill;
class LiquidOrb;
class ModeMenu;
class SidebarActionBtn;
class SidebarRule;
class SpaceList;
class WindowState;

// The spaces sidebar, the same view in the window's docked and floating frames: the product mark
// and the mode menu, the action row (Vault, History, New), the list of groups and spaces with the
// "SPACES" count, and the bottom bar (Store Automation, the light backdrop, Phone Farm) over a
// status line. It takes the selected space's accent as its tint. Compact mode draws it narrow and
// icon-only; Expanded and Overlay look the same. A new look fades in over the old one in the mode
// menu's ease. It stores nothing itself: spaces change through
// the space manager, the light backdrop through the app state, and the selection, the mode and
// what is presented through the window state.
class SidebarView : public Surface {
public:
    SidebarView(SidebarServices services, WindowState& window);

    // The selected space's accent; the palette's purple with no selection or a selected id that
    // names no space.
    Gdk::RGBA tint() const;
    // Loads the address in the selected space's active tab; nothing without a selection, while it
    // sleeps, without an active tab or while the tab has no web view.
    void openURL(const Url& url);
    // Whether it floats over the page (the Overlay mode's frame) rather than beside it: a page
    // behind it must not show through, so it lies on the readable material.
    void setFloating(bool floating);

    // The parts, for tests.
    Gtk::Widget& fullHeader() { return *m_fullHeader; }
    Gtk::Widget& compactHeader() { return *m_compactHeader; }
    ModeMenu& modeMenu();
    const Gtk::Label& version() const { return *m_version; }
    std::array<LiquidActionPill*, 3> pills() const { return m_pills; }
    std::array<CompactAction*, 3> compactActions() const { return m_compactActions; }
    Gtk::Widget& spacesHeading() { return *m_spacesHeading; }
    const Gtk::Label& spaceCount() const { return *m_count; }
    SpaceList& spaceList() { return *m_list; }
    SidebarActionBtn& storeButton() { return *m_store; }
    SidebarActionBtn& lightButton() { return *m_light; }
    SidebarActionBtn& farmButton() { return *m_farm; }
    Gtk::Widget& statusLine() { return *m_statusLine; }
    const Gtk::Label& statusText() const { return *m_statusText; }
    const LiquidOrb& statusOrb() const { return *m_statusOrb; }
    bool moving() const { return m_newLook.moving(); }

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    void refresh();
    Gtk::Widget* makeFullHeader();
    Gtk::Widget* makeCompactHeader();
    Gtk::Widget* makeSpacesHeading();
    Gtk::Widget* makeBottomBar();

    SidebarServices m_services;
    WindowState& m_window;

    Gtk::Widget* m_fullHeader = nullptr;
    Gtk::Widget* m_compactHeader = nullptr;
    ModeMenu* m_fullMenu = nullptr;
    ModeMenu* m_compactMenu = nullptr;
    Surface* m_logo = nullptr;
    Surface* m_smallLogo = nullptr;
    Gtk::Label* m_version = nullptr;
    Gtk::Box* m_fullActions = nullptr;
    Gtk::Box* m_compactActionColumn = nullptr;
    std::array<LiquidActionPill*, 3> m_pills{};
    std::array<CompactAction*, 3> m_compactActions{};
    SidebarRule* m_separator = nullptr;
    Gtk::Widget* m_spacesHeading = nullptr;
    Surface* m_countBadge = nullptr;
    Gtk::Label* m_count = nullptr;
    SpaceList* m_list = nullptr;
    Gtk::Box* m_buttons = nullptr;
    SidebarActionBtn* m_store = nullptr;
    SidebarActionBtn* m_light = nullptr;
    SidebarActionBtn* m_farm = nullptr;
    Gtk::Widget* m_statusLine = nullptr;
    LiquidOrb* m_statusOrb = nullptr;
    Gtk::Label* m_statusText = nullptr;
    SidebarMode m_mode = SidebarMode::expanded;
    bool m_floating = false;
    // What the sidebar drew in the look it leaves, drawn fading out over the new one.
    LooseWidthBin* m_content = nullptr;
    LooseWidthBin::Drawing m_oldLook;
    std::optional<bool> m_compactShown;
    Animator m_newLook{*this, 1};
};
