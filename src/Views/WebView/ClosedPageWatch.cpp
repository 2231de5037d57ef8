#include "Views/WebView/ClosedPageWatch.h"

#include "Platform/MainQueue.h"
#include "Views/WebView/EngineWebView.h"
#include "Views/WebView/PageScriptRun.h"

#include <algorithm>

ClosedPageWatch::ClosedPageWatch(std::function<void(const std::shared_ptr<EngineWebView>&)> ended)
    : m_ended(std::move(ended)) {}

void ClosedPageWatch::watch(std::shared_ptr<EngineWebView> view) {
    unsigned id = ++m_count;
    Watched watched{id, std::move(view), {}, false};
    WebKitWebView* engineView = watched.view->view();
    watched.connections.emplace_back(engineView, "notify::is-web-process-responsive",
                                     G_CALLBACK(onResponsive), this);
    watched.connections.emplace_back(engineView, "load-changed", G_CALLBACK(onLoadChanged), this);
    watched.connections.emplace_back(engineView, "script-dialog", G_CALLBACK(onDialog), this);
    m_watched.push_back(std::move(watched));
    MainQueue::postAfter(kSeconds, m_life.guard([this, id] { check(id); }));
}

void ClosedPageWatch::forget(const EngineWebView* view) {
    std::erase_if(m_watched, [view](const Watched& watched) { return watched.view.get() == view; });
}

std::vector<ClosedPageWatch::Watched>::iterator ClosedPageWatch::find(unsigned id) {
    return std::find_if(m_watched.begin(), m_watched.end(),
                        [id](const Watched& watched) { return watched.id == id; });
}

std::vector<ClosedPageWatch::Watched>::iterator ClosedPageWatch::find(const WebKitWebView* view) {
    return std::find_if(m_watched.begin(), m_watched.end(),
                        [view](const Watched& watched) { return watched.view->view() == view; });
}

void ClosedPageWatch::check(unsigned id) {
    auto found = find(id);
    if (found == m_watched.end())
        return;
    // A process ended some other way (a closed tab sharing it had its process ended) never
    // shows the blank page, and a probe of it comes back at once with an error.
    if (found->probing || found->view->processEnded()) {
        end(found->view->view());
        return;
    }
    // The engine judges only views that are shown, which a closed tab's is not: the page is asked
    // here, by a script that any page that yields runs at once.
    found->probing = true;
    runPageScript(found->view->view(), "0", "", m_life.guard([this, id](JSCValue*, const GError*) {
        if (auto answered = find(id); answered != m_watched.end())
            answered->probing = false;
    }));
    MainQueue::postAfter(kSeconds, m_life.guard([this, id] { check(id); }));
}

void ClosedPageWatch::onResponsive(GObject* view, GParamSpec*, gpointer data) {
    auto* self = static_cast<ClosedPageWatch*>(data);
    if (webkit_web_view_get_is_web_process_responsive(WEBKIT_WEB_VIEW(view)))
        return;
    // Not inside the view's own signal: ending it lets it go.
    MainQueue::post(self->m_life.guard([self, view] { self->end(WEBKIT_WEB_VIEW(view)); }));
}

void ClosedPageWatch::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<ClosedPageWatch*>(data);
    if (event == WEBKIT_LOAD_COMMITTED)
        MainQueue::post(self->m_life.guard([self, view] { self->settled(view); }));
}

gboolean ClosedPageWatch::onDialog(WebKitWebView* view, WebKitScriptDialog*, gpointer data) {
    // The tab's own dialog was closed with the tab: a page asking again has not yielded since, so
    // the blank page cannot replace it. The dialog is answered as cancelled as this returns.
    auto* self = static_cast<ClosedPageWatch*>(data);
    MainQueue::post(self->m_life.guard([self, view] { self->end(view); }));
    return TRUE;
}

void ClosedPageWatch::settled(const WebKitWebView* view) {
    // Only the blank page ends the watch; a commit of the closed page's own does not.
    if (auto found = find(view); found != m_watched.end() && found->view->showsBlankPage())
        m_watched.erase(found);
}

void ClosedPageWatch::end(const WebKitWebView* view) {
    auto found = find(view);
    if (found == m_watched.end())
        return;
    std::shared_ptr<EngineWebView> ended = std::move(found->view);
    m_watched.erase(found);
    ended->endWebProcess();
    m_ended(ended);
}
