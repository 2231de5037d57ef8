#include "Views/WebView/FirstTab.h"

#include "Platform/MainQueue.h"
#include "Views/WebView/BrowserWebView.h"
#include "Views/WebView/EngineWebView.h"
#include "Views/WebView/WebViewPool.h"

#include <algorithm>
#include <utility>

FirstTab::FirstTab(WebViewPool& pool) {
    m_made = pool.webViewMade.connect(sigc::mem_fun(*this, &FirstTab::made));
}

FirstTab::~FirstTab() {
    dropPrepared();
}

void FirstTab::made(const std::shared_ptr<EngineWebView>& view) {
    m_firstMade = view;
    m_made.disconnect();
}

void FirstTab::keepPrepared(std::unique_ptr<BrowserWebView> view) {
    if (view)
        m_prepared.push_back(std::move(view));
}

std::unique_ptr<BrowserWebView> FirstTab::takePrepared(const Uuid& profileID, const BrowserTab& tab) {
    auto found = std::find_if(m_prepared.begin(), m_prepared.end(), [&](const auto& view) {
        const auto& coordinator = view->coordinator();
        return coordinator.profileID() == profileID && coordinator.browserTab().get() == &tab;
    });
    if (found == m_prepared.end())
        return nullptr;
    auto taken = std::move(*found);
    m_prepared.erase(found);
    return taken;
}

void FirstTab::dropPrepared() {
    // Each hands its web view back to the pool as it goes: not while the list is being changed.
    auto dropped = std::exchange(m_prepared, {});
    dropped.clear();
}

void FirstTab::afterFirstPage(std::function<void()> then) {
    std::shared_ptr<EngineWebView> first = m_firstMade.lock();
    WebKitWebView* view = first ? first->view() : nullptr;
    // A page is loaded once the view is not loading and shows an address.
    if (!view || (!webkit_web_view_is_loading(view) && webkit_web_view_get_uri(view))) {
        then();
        return;
    }
    m_afterFirstPage.push_back(std::move(then));
    if (!m_firstPageConnections.empty())
        return;
    m_firstPageConnections.emplace_back(view, "load-changed", G_CALLBACK(onFirstLoadChanged), this);
    m_firstPageConnections.emplace_back(view, "load-failed", G_CALLBACK(onFirstLoadFailed), this);
    // A page that hangs, or a view that goes, holds nothing back for long.
    MainQueue::postAfter(5, m_life.guard([this] { firstPageSettled(); }));
}

void FirstTab::onFirstLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    if (event == WEBKIT_LOAD_FINISHED)
        static_cast<FirstTab*>(self)->firstPageSettled();
}

gboolean FirstTab::onFirstLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer self) {
    static_cast<FirstTab*>(self)->firstPageSettled();
    return FALSE;
}

void FirstTab::firstPageSettled() {
    if (m_afterFirstPage.empty())
        return;
    // Not inside the view's own signal: the work may make views and start loads.
    MainQueue::post(m_life.guard([this] {
        m_firstPageConnections.clear();
        for (auto& then : std::exchange(m_afterFirstPage, {}))
            then();
    }));
}
