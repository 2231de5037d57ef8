#include "Views/WebView/WebViewPool.h"

#include "Platform/MainQueue.h"
#include "Views/WebView/BrowserWebView.h"

#include <gtkmm/application.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <utility>

WebViewPool::WebViewPool()
    : m_closedPages([this](const std::shared_ptr<EngineWebView>& ended) {
          std::lock_guard lock(m_mutex);
          for (auto& [profileID, idle] : m_pool)
              std::erase(idle, ended);
      }) {}

WebViewPool::~WebViewPool() {
    dropPrepared();
    for (auto& connection : m_connections)
        connection.disconnect();
}

std::shared_ptr<EngineWebView> WebViewPool::dequeueWebView(const Profile& profile,
                                                           WebViewConfiguration configuration) {
    std::vector<std::shared_ptr<EngineWebView>> stale;
    std::shared_ptr<EngineWebView> reused;
    {
        std::lock_guard lock(m_mutex);
        auto& idle = m_pool[profile.id];
        // A view whose process has ended would start a process of its own for its next page.
        auto firstStale = std::stable_partition(idle.begin(), idle.end(), [&](const auto& view) {
            return view->configuration().key == configuration.key && !view->processEnded();
        });
        stale.assign(std::make_move_iterator(firstStale), std::make_move_iterator(idle.end()));
        idle.erase(firstStale, idle.end());
        // A view whose blank page has not replaced the closed tab's yet would show that page
        // (its address, title and content) to the new tab if the new tab's first load failed.
        auto blank =
            std::find_if(idle.rbegin(), idle.rend(), [](const auto& view) { return view->showsBlankPage(); });
        if (blank != idle.rend()) {
            reused = std::move(*blank);
            idle.erase(std::next(blank).base());
        }
    }
    // Stale views are released outside the lock, on the main thread.
    stale.clear();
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
    std::lock_guard lock(m_mutex);
    m_made[profileID].push_back(made);
    if (!m_madeAny) {
        m_madeAny = true;
        m_firstMade = made;
    }
    return made;
}

WebKitWebView* WebViewPool::relatedView(const Uuid& profileID, const WebViewConfiguration& configuration) {
    // The engine relates views on one session only; a space without a lasting session makes a
    // fresh one per view, so its tabs keep processes of their own and share nothing.
    if (!configuration.dataStore)
        return nullptr;
    std::lock_guard lock(m_mutex);
    auto& made = m_made[profileID];
    std::erase_if(made, [](const auto& view) { return view.expired(); });
    for (const auto& weak : made) {
        auto view = weak.lock();
        if (view && !view->processEnded() && view->configuration().dataStore == configuration.dataStore)
            return view->view();
    }
    return nullptr;
}

void WebViewPool::afterFirstPage(std::function<void()> then) {
    std::shared_ptr<EngineWebView> first;
    {
        std::lock_guard lock(m_mutex);
        first = m_firstMade.lock();
    }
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

void WebViewPool::onFirstLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    if (event == WEBKIT_LOAD_FINISHED)
        static_cast<WebViewPool*>(self)->firstPageSettled();
}

gboolean WebViewPool::onFirstLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer self) {
    static_cast<WebViewPool*>(self)->firstPageSettled();
    return FALSE;
}

void WebViewPool::firstPageSettled() {
    if (m_afterFirstPage.empty())
        return;
    // Not inside the view's own signal: the work may make views and start loads.
    MainQueue::post(m_life.guard([this] {
        m_firstPageConnections.clear();
        for (auto& then : std::exchange(m_afterFirstPage, {}))
            then();
    }));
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
    std::lock_guard lock(m_mutex);
    auto& idle = m_pool[profileID];
    if (idle.size() < maxPoolSizePerProfile)
        idle.push_back(std::move(webView));
}

void WebViewPool::clearPool(const std::optional<Uuid>& profileID) {
    std::map<Uuid, std::vector<std::shared_ptr<EngineWebView>>> released;
    std::lock_guard lock(m_mutex);
    if (!profileID) {
        released.swap(m_pool);
        return;
    }
    auto found = m_pool.find(*profileID);
    if (found != m_pool.end())
        released[*profileID] = std::move(found->second);
    m_pool.erase(*profileID);
}

std::size_t WebViewPool::idleCount(const Uuid& profileID) const {
    std::lock_guard lock(m_mutex);
    auto found = m_pool.find(profileID);
    return found == m_pool.end() ? 0 : found->second.size();
}

void WebViewPool::clearWhenInactive(const Glib::RefPtr<Gtk::Application>& application) {
    Gtk::Application* app = application.get();
    auto watch = [this, app](Gtk::Window* window) {
        m_connections.push_back(window->property_is_active().signal_changed().connect([this, app] {
            // Focus moving between two windows of ours passes through "none active": look again
            // on the next turn.
            MainQueue::post(m_life.guard([this, app] {
                auto windows = app->get_windows();
                bool anyActive = std::any_of(windows.begin(), windows.end(),
                                             [](Gtk::Window* w) { return w->is_active(); });
                if (!anyActive)
                    clearPool();
            }));
        }));
    };
    for (Gtk::Window* window : application->get_windows())
        watch(window);
    m_connections.push_back(application->signal_window_added().connect(watch));
}

void WebViewPool::keepPrepared(std::unique_ptr<BrowserWebView> view) {
    if (view)
        m_prepared.push_back(std::move(view));
}

std::unique_ptr<BrowserWebView> WebViewPool::takePrepared(const Uuid& profileID, const BrowserTab& tab) {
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

void WebViewPool::dropPrepared() {
    // Each hands its web view back to this pool as it goes: not while the list is being changed.
    auto dropped = std::exchange(m_prepared, {});
    dropped.clear();
}
