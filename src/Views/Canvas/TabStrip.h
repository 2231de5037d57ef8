#pragma once

#include "Models/Browsing/BrowserViewModel.h"
#include "Platform/Uuid.h"
#include "Views/Kit/ListReconciler.h"
#include "Views/Kit/MovingRow.h"
#include "Views/Kit/Observed.h"
#include "Views/Kit/Surface.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <sigc++/sigc++.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdBlockManager;
class AddressChip;
class DownloadManager;
class ExtensionManager;
class PinnedRow;
class ProfileManager;
class SymbolView;
class TabPill;
class TabRowScroller;
class ToolbarButton;
class WindowState;

struct TabStripServices {
    ProfileManager& profiles;
    DownloadManager& downloads;
    ExtensionManager& extensions;
    AdBlockManager& adBlock;
};

// The bar across the top of a space's canvas: the sidebar toggle, the address chip, the tab
// pills with the new-tab button, and the tools: back, forward, reload or stop, downloads, the
// pinned extensions, the extensions button, the content-blocker shield and the space's label. The
// sidebar toggle, the downloads button and the extensions button act on the window state; the
// label and the tints follow the space's current record. Pills are kept per tab object, so a
// repeated id never makes two tabs share one.
class TabStrip : public Surface {
public:
    static constexpr int stripHeight = 38;

    TabStrip(const Uuid& spaceID, std::shared_ptr<BrowserViewModel> viewModel, TabStripServices services,
             WindowState& window);

    // The address chip was clicked.
    sigc::signal<void()> commandBarRequested;
    // A tab was picked, which closes the downloads panel at once.
    sigc::signal<void()> downloadsCloseRequested;

    // Its parts, for the canvas and for tests.
    ToolbarButton& sidebarToggle() { return *m_sidebarToggle; }
    AddressChip& addressChip() { return *m_addressChip; }
    TabPill* pillOf(const BrowserTab& tab) const;
    MovingRow& tabRow() { return *m_tabRow; }
    TabRowScroller& tabRowScroller() { return *m_scroller; }
    ToolbarButton& newTabButton() { return *m_newTab; }
    ToolbarButton& backButton() { return *m_back; }
    ToolbarButton& forwardButton() { return *m_forward; }
    ToolbarButton& reloadButton() { return *m_reload; }
    ToolbarButton& downloadsButton() { return *m_downloadsButton; }
    PinnedRow& pinnedRow() { return *m_pinnedRow; }
    Gtk::Button& extensionsButton() { return *m_extensionsButton; }
    Gtk::Label& extensionsBadge() { return *m_badge; }
    const SymbolView& extensionsSymbol() const { return *m_extensionsSymbol; }
    Gtk::Button& shieldButton() { return *m_shield; }
    const SymbolView& shieldSymbol() const { return *m_shieldSymbol; }
    Gtk::Label& spaceName() { return *m_spaceName; }

protected:
    // The strip's background and the gaps between its controls take no clicks: a press there
    // reaches the window's background and moves the window. The tab row keeps its presses.
    bool contains_vfunc(double, double) const override { return false; }

private:
    Gtk::Widget* makeSidebarToggle();
    Gtk::Widget* makeAddressChip();
    Gtk::Widget* makeTabRow();
    Gtk::Widget* makeTools();
    Gtk::Widget* makeNavigation();
    Gtk::Widget* makeExtensionsButton();
    Gtk::Widget* makeShield();
    Gtk::Widget* makeSpaceLabel();
    void refreshSpace();
    void refreshSidebarMode();
    void listChanged();
    TabPill* makePill(const std::shared_ptr<BrowserTab>& tab);
    // What of the row is kept in view when a tab is selected or added.
    std::vector<Gtk::Widget*> activeTabInView() const;
    // Another tab (or none) became the active one.
    void activeTabSwapped();
    void activeTabChanged();
    void refreshDownloads();
    void refreshExtensions();
    void refreshShield();

    Uuid m_spaceID;
    std::shared_ptr<BrowserViewModel> m_viewModel;
    TabStripServices m_services;
    WindowState& m_window;
    Gdk::RGBA m_tint;
    Observed<BrowserTab> m_activeTab{sigc::mem_fun(*this, &TabStrip::activeTabChanged)};

    Gtk::Box* m_row;
    ToolbarButton* m_sidebarToggle;
    AddressChip* m_addressChip;
    // Made first: the pills' reconciler places them in it. Pills moved by a drop glide there.
    MovingRow* m_tabRow = Gtk::make_managed<MovingRow>();
    ToolbarButton* m_newTab;
    TabRowScroller* m_scroller;
    // Set while the list is reconciled when a pill was made for a new tab.
    bool m_pillAdded = false;
    ListReconciler<std::shared_ptr<BrowserTab>, const BrowserTab*, TabPill> m_pills;
    Gtk::Box* m_navigation;
    ToolbarButton* m_back;
    ToolbarButton* m_forward;
    ToolbarButton* m_reload;
    ToolbarButton* m_downloadsButton;
    PinnedRow* m_pinnedRow;
    Gtk::Button* m_extensionsButton;
    Surface* m_extensionsFace;
    SymbolView* m_extensionsSymbol;
    Gtk::Label* m_badge;
    Gtk::Button* m_shield;
    Surface* m_shieldFace;
    SymbolView* m_shieldSymbol;
    Surface* m_spaceDot;
    Gtk::Label* m_spaceName;
};
