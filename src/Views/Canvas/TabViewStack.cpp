#include "Views/Canvas/TabViewStack.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Canvas/SpaceRecord.h"
#include "Views/WebView/BrowserWebView.h"
#include "Views/WebView/FirstTab.h"

TabViewStack::TabViewStack(const Uuid& spaceID, std::shared_ptr<BrowserViewModel> viewModel,
                           BrowserWebViewServices& services)
    : m_spaceID(spaceID), m_viewModel(std::move(viewModel)), m_services(services),
      m_views(*this, {.key = [](const std::shared_ptr<BrowserTab>& tab) { return tab.get(); },
                      .make = [this](const std::shared_ptr<BrowserTab>& tab) -> BrowserWebView* {
                          const Profile& space =
                              spaceRecord(m_services.configuration.profiles, m_spaceID, *m_viewModel);
                          // The view made for this tab before the window, its page on its way.
                          if (auto prepared = m_services.firstTab.takePrepared(m_spaceID, *tab)) {
                              prepared->applyUserAgent(space);
                              return Gtk::manage(prepared.release());
                          }
                          return Gtk::make_managed<BrowserWebView>(space, tab, m_services);
                      }}) {
    set_name("TabViewStack");
    m_viewModel->changed.connect(sigc::mem_fun(*this, &TabViewStack::reconcile));
    m_services.configuration.profiles.changed.connect(sigc::mem_fun(*this, &TabViewStack::spaceChanged));
    reconcile();
}

void TabViewStack::spaceChanged() {
    const Profile& space = spaceRecord(m_services.configuration.profiles, m_spaceID, *m_viewModel);
    for (auto* view : m_views.rows())
        view->applyUserAgent(space);
}

void TabViewStack::reconcile() {
    // Views of tabs that left the list go first, so their web views are pooled for the new ones.
    m_views.reconcile(m_viewModel->tabs());
    // The list's active tab is the first carrying the active id; a repeated id shows one view.
    BrowserTab* active = m_viewModel->activeTab().get();
    bool activeChanged = active != m_activeTab;
    m_activeTab = active;
    setShownChild(activeView());
    if (activeChanged)
        activeViewChanged.emit();
}

BrowserWebView* TabViewStack::activeView() const {
    return m_activeTab ? viewOf(*m_activeTab) : nullptr;
}
