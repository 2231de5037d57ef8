#pragma once

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Spaces/Profile.h"
#include "Models/Vault/PendingCredential.h"
#include "Views/Canvas/CanvasServices.h"
#include "Views/Kit/Covering.h"
#include "Views/Kit/Motion.h"
#include "Views/Kit/Observed.h"
#include "Views/Kit/SharedPanel.h"

#include <gtkmm/box.h>
#include <gtkmm/overlay.h>
#include <sigc++/sigc++.h>

#include <memory>

class CommandBarOverlay;
class PictureLayer;
class TabStrip;
class TransitionBin;
class TabViewStack;
class WebPanel;
class WindowState;

// The browsing area of one awake space: the tab strip over the web panel with one live web view
// per tab, the downloads layer while downloads are presented (a click catcher over the canvas and
// the place where the selected space's canvas holds the window's one downloads panel, in its
// corner; it comes in from the trailing edge), the pop-up and credential banners, the notice that
// changes could not be stored while that holds, and the command bar while it is open. The root
// view keeps one per awake space mounted and shows only the selected one; a hidden canvas's pages
// keep running, it can take no focus, and its layers change without motion. It keeps its space's
// id and reads the space's current record from the space manager (the tab list's own copy once
// the space is gone). It tells the root view the part of the backdrop its panel covers whole.
class FloatingWebCanvas : public Gtk::Overlay, public Covering {
public:
    FloatingWebCanvas(const Uuid& spaceID, std::shared_ptr<BrowserViewModel> viewModel,
                      CanvasServices& services, WindowState& window, SharedPanel& downloadsPanel);
    FloatingWebCanvas(const FloatingWebCanvas&) = delete;
    FloatingWebCanvas& operator=(const FloatingWebCanvas&) = delete;

    const Uuid& spaceID() const { return m_spaceID; }
    const std::shared_ptr<BrowserViewModel>& viewModel() const { return m_viewModel; }
    // Whether its space is the window's selected one, the one the root view shows.
    bool isSelected() const;

    // Whether the command bar is open; it opens on the open-command-bar notice in every canvas.
    bool showCommandBar() const { return m_showCommandBar; }
    void setShowCommandBar(bool show);

    // The pop-up banner's buttons, for the active tab's pending request.
    void allowPopup();
    void blockPopup();
    bool showsPopupBanner() const { return m_popupBannerRequest.has_value(); }
    bool showsCredentialBanner() const { return m_showsCredentialBanner; }
    bool showsDownloadsPanel() const;

    // The open command bar; none while closed or without an active tab.
    CommandBarOverlay* commandBar() const { return m_commandBar; }
    TabStrip& tabStrip() { return *m_strip; }
    TabViewStack& tabViews() { return *m_tabViews; }
    WebPanel& webPanel() { return *m_panel; }

    // The panel inside its rounded corners, where its last picture is opaque.
    Gdk::Rectangle coveredArea(const Gtk::Widget& beneath) override;

protected:
    // The focus goes to the command bar when it is open, else to the active tab's web view.
    bool grab_focus_vfunc() override;
    // The canvas lays its layers out and draws nothing itself: a press between its views
    // reaches the window's background, which moves and zooms the window.
    bool contains_vfunc(double, double) const override { return false; }

private:
    void openCommandBar();
    void listChanged();
    // Another tab (or none) became the active one.
    void activeTabSwapped();
    void activeTabChanged();
    void refreshPopupBanner();
    void refreshCredentialBanner();
    void refreshUnsavedChanges();
    void refreshDownloads();
    // The catcher and a tab picked close the downloads panel without its motion.
    void closeDownloadsAtOnce();
    void spaceChanged();
    void refreshCommandBar();
    void activeViewChanged();
    bool moveFocusIn();
    // The space's record as it is now.
    const Profile& space() const;
    Gdk::RGBA spaceTint() const;
    // The motion, for a layer of the shown canvas; a hidden one's jump.
    Motion motionIfShown(Motion motion) const;
    // Puts a banner into the column at the position, entering from the top.
    TransitionBin* addBanner(Gtk::Widget& banner, bool first, Motion motion);
    // Lets a banner leave along the motion, or the command bar's layer; it is taken out of its
    // place on a later turn.
    void dismissBanner(TransitionBin*& banner, Motion motion);
    void dismissCommandBar();

    Uuid m_spaceID;
    std::shared_ptr<BrowserViewModel> m_viewModel;
    CanvasServices& m_services;
    WindowState& m_window;
    bool m_showCommandBar = false;
    bool m_closingDownloadsAtOnce = false;

    TabViewStack* m_tabViews;
    WebPanel* m_panel;
    // The strip and the panel, drawn as one picture where that pays.
    PictureLayer* m_layer;
    TabStrip* m_strip;
    TransitionBin* m_downloadsLayer = nullptr;
    SharedPanel::Slot* m_downloadsSlot = nullptr;
    Gtk::Box* m_bannerColumn = nullptr;
    TransitionBin* m_popupBanner = nullptr;
    TransitionBin* m_credentialBanner = nullptr;
    TransitionBin* m_unsavedBanner = nullptr;
    TransitionBin* m_commandBarLayer = nullptr;
    CommandBarOverlay* m_commandBar = nullptr;

    Observed<BrowserTab> m_activeTab{sigc::mem_fun(*this, &FloatingWebCanvas::activeTabChanged)};
    // The active tab and its request as they were when the pop-up banner was built.
    std::shared_ptr<BrowserTab> m_popupBannerTab;
    std::optional<PopupRequest> m_popupBannerRequest;
    bool m_showsCredentialBanner = false;
    // The pending login the credential banner was built for.
    std::optional<PendingCredential> m_credentialBannerFor;
};
