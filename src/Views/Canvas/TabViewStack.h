#pragma once

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Spaces/Profile.h"
#include "Views/Kit/ListReconciler.h"
#include "Views/Kit/MountedStack.h"

#include <sigc++/sigc++.h>

#include <memory>

class BrowserWebView;
struct BrowserWebViewServices;

// The live web views of one space's tabs, one per tab for as long as the tab is listed, mounted
// in one stack: only the active tab's view is seen and takes clicks and focus; the others stay
// mapped and running aside, so switching tabs reloads nothing.
//
// Views are keyed by the tab object, not its id: a restored list may repeat an id, and two tabs
// must never share, or tear down, one web view.
class TabViewStack : public MountedStack {
public:
    // Each tab's web view is made for the space's current record, and told when it changes.
    TabViewStack(const Uuid& spaceID, std::shared_ptr<BrowserViewModel> viewModel,
                 BrowserWebViewServices& services);

    // Gives keyboard focus to the active tab's web view; false when hidden or there is none.
    bool focusActiveView() { return focusShown(); }

    BrowserWebView* viewOf(const BrowserTab& tab) const { return m_views.rowOf(&tab); }
    BrowserWebView* activeView() const;
    std::size_t viewCount() const { return m_views.size(); }

    // Emitted after the active tab's view changed to another one (or to none).
    sigc::signal<void()> activeViewChanged;

private:
    void reconcile();
    void spaceChanged();

    Uuid m_spaceID;
    std::shared_ptr<BrowserViewModel> m_viewModel;
    BrowserWebViewServices& m_services;
    ListReconciler<std::shared_ptr<BrowserTab>, const BrowserTab*, BrowserWebView> m_views;
    BrowserTab* m_activeTab = nullptr;
};
