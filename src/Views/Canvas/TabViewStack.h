#pragma once

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Spaces/Profile.h"

#include <gtkmm/widget.h>
#include <sigc++/sigc++.h>

#include <memory>
#include <vector>

class BrowserWebView;
struct BrowserWebViewServices;

// The live web views of one space's tabs, one per tab for as long as the tab is listed, all in
// the same place. Only the active tab's view is seen and takes clicks and focus; the others stay
// mapped and running, transparent, moved far aside, so switching tabs reloads nothing.
//
// Views are keyed by the tab object, not its id: a restored list may repeat an id, and two tabs
// must never share, or tear down, one web view.
class TabViewStack : public Gtk::Widget {
public:
    static constexpr int kHiddenOffset = 15000;

    // Each tab's web view is made for the space's current record, and told when it changes.
    TabViewStack(const Uuid& spaceID, std::shared_ptr<BrowserViewModel> viewModel,
                 BrowserWebViewServices& services);
    ~TabViewStack() override;
    TabViewStack(const TabViewStack&) = delete;
    TabViewStack& operator=(const TabViewStack&) = delete;

    // While not shown, no tab view may take keyboard focus.
    void setShown(bool shown);
    bool isShown() const { return m_shown; }
    // Gives keyboard focus to the active tab's web view; false when hidden or there is none.
    bool focusActiveView();
    // Whether the window's keyboard focus is inside one of the tab views.
    bool holdsFocus() const;

    BrowserWebView* viewOf(const BrowserTab& tab) const;
    BrowserWebView* activeView() const;
    std::size_t viewCount() const { return m_entries.size(); }

    // Emitted after the active tab's view changed to another one (or to none).
    sigc::signal<void()> activeViewChanged;

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;

private:
    struct Entry {
        std::shared_ptr<BrowserTab> tab;
        std::unique_ptr<BrowserWebView> view;
    };

    void reconcile();
    void spaceChanged();
    void releaseViews();
    void applyVisibility();
    bool isActive(const Entry& entry) const;

    Uuid m_spaceID;
    std::shared_ptr<BrowserViewModel> m_viewModel;
    BrowserWebViewServices& m_services;
    std::vector<Entry> m_entries;
    BrowserTab* m_activeTab = nullptr;
    bool m_shown = true;
};
