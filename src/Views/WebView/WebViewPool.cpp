#include "Views/WebView/WebViewPool.h"

#include <algorithm>
#include <utility>

WebViewPool::WebViewPool()
    : m_closedPages([this](const std::shared_ptr<EngineWebView>& ended) {
          for (auto& [profileID, idle] : m_pool)
              std::erase(idle, ended);
      }) {}

std::shared_ptr<EngineWebView> WebViewPool::dequeueWebView(const Profile& profile,
                                                           WebViewConfiguration configuration) {
    auto& idle = m_pool[profile.id];
    // A view whose process has ended would start a process of its own for its next page.
    std::erase_if(idle, [&](const auto& view) {
        return view->configuration().key != configuration.key || view->processEnded();
    });
    // A view whose blank page has not replaced the closed tab's yet would show that page
    // (its address, title and content) to the new tab if the new tab's first load failed.
    std::shared_ptr<EngineWebView> reused;
    auto blank =
        std::find_if(idle.rbegin(), idle.rend(), [](const auto& view) { return view->showsBlankPage(); });
    if (blank != idle.rend()) {
        reused = std::move(*blank);
        idle.erase(std::next(blank).base());
    }
    if (!reused)
        return makeWebView(profile.id, std::move(configuration));
    // Its page is the new tab's from now on.
    m_closedPages.forget(reused.get());
    return reused;
}

std::shared_ptr<EngineWebView> WebViewPool::makeWebView(const Uuid& profileID,
                                                        WebViewConfiguration configuration) {
    WebKitWebView* related = relatedView(profileID, configuration);
    auto made = std::make_shared<EngineWebView>(std::move(configuration), related);
    m_made[profileID].push_back(made);
    webViewMade.emit(made);
    return made;
}

WebKitWebView* WebViewPool::relatedView(const Uuid& profileID, const WebViewConfiguration& configuration) {
    // The engine relates views on one session only; a space without a lasting session makes a
    // fresh one per view, so its tabs keep processes of their own and share nothing.
    if (!configuration.dataStore)
        return nullptr;
    auto& made = m_made[profileID];
    std::erase_if(made, [](const auto& view) { return view.expired(); });
    for (const auto& weak : made) {
        auto view = weak.lock();
        if (view && !view->processEnded() && view->configuration().dataStore == configuration.dataStore)
            return view->view();
    }
    return nullptr;
}

void WebViewPool::enqueueWebView(std::shared_ptr<EngineWebView> webView, const Uuid& profileID) {
    if (!webView)
        return;
    webView->setBridgeHandler({});
    // Nothing runs in it; the blank page would start a process of its own for it.
    if (webView->processEnded())
        return;
    if (!webView->isResponsive()) {
        webView->endWebProcess();
        return;
    }
    // A closed tab must stop at once: no sound, timers or requests from a page nobody sees.
    webView->blank();
    m_closedPages.watch(webView);
    auto& idle = m_pool[profileID];
    if (idle.size() < maxPoolSizePerProfile)
        idle.push_back(std::move(webView));
}

void WebViewPool::clearPool(const std::optional<Uuid>& profileID) {
    if (profileID)
        m_pool.erase(*profileID);
    else
        m_pool.clear();
}

std::size_t WebViewPool::idleCount(const Uuid& profileID) const {
    auto found = m_pool.find(profileID);
    return found == m_pool.end() ? 0 : found->second.size();
}
