#pragma once

#include "Platform/LifeToken.h"
#include "Platform/SignalConnection.h"

#include <webkit/webkit.h>

#include <functional>
#include <memory>
#include <vector>

class EngineWebView;

// Watches the web views of closed tabs until the blank page asked for has replaced each tab's
// page. A closed tab's page must not hold the web process that its space's other tabs share:
// one that does not give way (the engine says its process stopped answering, it asks for a
// dialog again, or it answers neither the blank page nor a probe in time) has its web process
// ended.
class ClosedPageWatch {
public:
    // Told after a view's process was ended, so its owner lets the view go.
    explicit ClosedPageWatch(std::function<void(const std::shared_ptr<EngineWebView>&)> ended);
    ClosedPageWatch(const ClosedPageWatch&) = delete;
    ClosedPageWatch& operator=(const ClosedPageWatch&) = delete;

    // Holds the view until its page gives way or its process is ended.
    void watch(std::shared_ptr<EngineWebView> view);
    // The view serves a tab again: its pages are that tab's.
    void forget(const EngineWebView* view);

    // How long a closed tab's page has to give way to the blank page, or to answer: as long as
    // the engine gives a web process to answer before it counts it unresponsive.
    static constexpr double kSeconds = 3;

private:
    struct Watched {
        unsigned id = 0;
        std::shared_ptr<EngineWebView> view;
        std::vector<SignalConnection> connections;
        // Asked whether it answers, and no answer yet.
        bool probing = false;
    };

    static void onResponsive(GObject* view, GParamSpec*, gpointer self);
    static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static gboolean onDialog(WebKitWebView* view, WebKitScriptDialog* dialog, gpointer self);
    std::vector<Watched>::iterator find(unsigned id);
    std::vector<Watched>::iterator find(const WebKitWebView* view);
    // Asks a page that has not given way yet whether it answers; one that did not answer the
    // last time is ended.
    void check(unsigned id);
    void settled(const WebKitWebView* view);
    void end(const WebKitWebView* view);

    std::function<void(const std::shared_ptr<EngineWebView>&)> m_ended;
    std::vector<Watched> m_watched;
    unsigned m_count = 0;
    LifeToken m_life;
};
