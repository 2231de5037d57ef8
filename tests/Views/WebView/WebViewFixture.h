#pragma once

#include "Models/Browsing/BrowserTab.h"
#include "Models/Browsing/UserContentSource.h"
#include "Models/Downloads/DownloadManager.h"
#include "Models/History/HistoryManager.h"
#include "Models/Settings/SettingsManager.h"
#include "Models/Spaces/ProfileManager.h"
#include "Models/Vault/EncryptionManager.h"
#include "Models/Vault/PasswordVault.h"
#include "Platform/Engine/EngineDataStores.h"
#include "Views/WebView/BrowserWebView.h"
#include "Views/WebView/FirstTab.h"
#include "Views/WebView/PageDialog.h"
#include "Views/WebView/PageScripts.h"
#include "Views/WebView/ScriptedSavePanel.h"
#include "Views/WebView/WebViewPool.h"
#include "support/FakeKeyring.h"
#include "support/LoopbackServer.h"
#include "support/TempHome.h"

#include "Platform/MainQueue.h"
#include "Platform/SignalConnection.h"
#include "support/Engine.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include <gtest/gtest.h>
#include <gtkmm/window.h>

#include <memory>
#include <string>
#include <vector>

// Counts what it is asked to add to new web views.
class FakeContentSource final : public UserContentSource {
public:
    void apply(UserContent&) override { ++applied; }
    std::string fingerprint() const override { return print; }
    int applied = 0;
    std::string print = "one";
};

// Answers every page dialog with the next scripted answer, on a later turn.
class ScriptedDialogs final : public PageDialogPresenter {
public:
    Close present(const PageDialogRequest& request, GtkWidget*,
                  std::function<void(const PageDialogAnswer&)> answer) override;
    std::vector<PageDialogRequest> asked;
    PageDialogAnswer next;
};

// Sees a load of the web view end, committed or failed. Make it before the load starts or in
// the turn that starts it (the engine reports the start on a later turn): a load that fails at
// once can start and end between two looks at the view's loading state, which the watch's
// handler never misses.
class LoadEndWatch {
public:
    explicit LoadEndWatch(WebKitWebView* view)
        : m_handler(view, "load-changed",
                    G_CALLBACK(+[](WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
                        auto* self = static_cast<LoadEndWatch*>(data);
                        if (event == WEBKIT_LOAD_STARTED)
                            self->m_started = true;
                        // A load cut short by a newer one ends while the view goes on loading.
                        else if (event == WEBKIT_LOAD_FINISHED && self->m_started &&
                                 !webkit_web_view_is_loading(view))
                            self->m_ended = true;
                    }),
                    this) {}
    LoadEndWatch(const LoadEndWatch&) = delete;
    LoadEndWatch& operator=(const LoadEndWatch&) = delete;

    bool waitEnded() {
        return runUntil([&] { return m_ended; });
    }

private:
    bool m_started = false;
    bool m_ended = false;
    SignalConnection m_handler;
};

class WebViewFixture : public testing::Test {
protected:
    WebViewFixture();
    ~WebViewFixture() override;

    Profile makeSpace(bool persistent = true, const std::string& userAgent = "");
    std::shared_ptr<BrowserTab> makeTab(const std::optional<std::string>& address);
    std::unique_ptr<BrowserWebView> open(const Profile& space, const std::shared_ptr<BrowserTab>& tab);
    // Opens a tab at the address and waits until its page has finished.
    std::unique_ptr<BrowserWebView> openLoaded(const Profile& space, const std::shared_ptr<BrowserTab>& tab);
    // Waits until a page of the address has committed and finished loading after this call; the
    // address alone may still be the previous page's (a pooled view's, or after a cancelled load).
    static bool waitForUri(WebKitWebView* view, const std::string& uri, double timeoutSeconds = 30);
    static bool waitIdle(WebKitWebView* view);
    // Runs script in the page and returns its result as text.
    static std::string evaluate(WebKitWebView* view, const std::string& script);
    std::string receivedUserAgent(const Profile& space);
    // An address on a port nothing listens on any more: the connection is refused.
    static std::string refusedAddress() {
        auto closed = std::make_unique<LoopbackServer>();
        std::string address = closed->url("/gone");
        closed.reset();
        return address;
    }
    // Requests for the path are held unanswered (paused) and collected, for the test to answer.
    void holdRequests(const std::string& path, std::vector<SoupServerMessage*>& held);

    TempHome home;
    EngineDataStores stores{home.dirs()};
    SettingsManager settings{home.preferences()};
    ProfileManager profiles{home.preferences(), stores};
    FakeContentSource extensions;
    FakeContentSource blocker;
    PageScripts scripts;
    WebViewPool pool;
    FirstTab firstTab{pool};
    ScriptedDialogs dialogs;
    DownloadManager downloadList;
    ScriptedSavePanel savePanel;
    HistoryManager history{home.preferences(), Clock::system()};
    FakeKeyring keyring;
    EncryptionManager encryption{keyring, "test-vault-key"};
    PasswordVault vault{home.preferences(), Clock::system(),
                        [this]() -> EncryptionManager& { return encryption; }};
    BrowserWebViewServices services{{settings, profiles, extensions, blocker, scripts},
                                    pool,
                                    firstTab,
                                    dialogs,
                                    downloadList,
                                    savePanel,
                                    history,
                                    vault};
    LoopbackServer server;
    // Web views are shown in a window, as the canvas shows them.
    Gtk::Window* window = nullptr;
    Gtk::Box* shelf = nullptr;
};

inline PageDialogPresenter::Close
ScriptedDialogs::present(const PageDialogRequest& request, GtkWidget*,
                         std::function<void(const PageDialogAnswer&)> answer) {
    asked.push_back(request);
    // Answered once, by the script or by closing.
    auto pending = std::make_shared<std::function<void(const PageDialogAnswer&)>>(std::move(answer));
    auto reply = [pending](const PageDialogAnswer& given) {
        if (auto once = std::exchange(*pending, nullptr))
            once(given);
    };
    MainQueue::post([reply, given = next] { reply(given); });
    return [reply] { reply({}); };
}

inline WebViewFixture::WebViewFixture() {
    ensureGtkmm();
    window = new Gtk::Window;
    shelf = Gtk::make_managed<Gtk::Box>();
    window->set_child(*shelf);
    window->set_default_size(800, 600);
    window->present();
    // The widgets under test are driven through their controllers. The display's real pointer,
    // resting wherever the window manager put this window, would send them enter and leave
    // events of its own (a hover shown or cut short), so it passes through the window.
    if (auto surface = window->get_surface()) {
        cairo_region_t* none = cairo_region_create();
        gdk_surface_set_input_region(surface->gobj(), none);
        cairo_region_destroy(none);
    }
}

inline WebViewFixture::~WebViewFixture() {
    // A view made ahead uses the dialogs and the save panel, which go before the pool.
    firstTab.dropPrepared();
    pool.clearPool();
    window->destroy();
    delete window;
    drainMainLoop();
}

inline Profile WebViewFixture::makeSpace(bool persistent, const std::string& userAgent) {
    Profile space;
    space.id = Uuid::random();
    space.name = "Space";
    space.isPersistent = persistent;
    space.userAgent = userAgent;
    return space;
}

inline std::shared_ptr<BrowserTab> WebViewFixture::makeTab(const std::optional<std::string>& address) {
    auto tab = std::make_shared<BrowserTab>(Uuid::random());
    tab->setUrl(address ? Url::parse(*address) : std::nullopt);
    return tab;
}

inline std::unique_ptr<BrowserWebView> WebViewFixture::open(const Profile& space,
                                                            const std::shared_ptr<BrowserTab>& tab) {
    auto view = std::make_unique<BrowserWebView>(space, tab, services);
    shelf->append(*view);
    return view;
}

inline std::unique_ptr<BrowserWebView> WebViewFixture::openLoaded(const Profile& space,
                                                                  const std::shared_ptr<BrowserTab>& tab) {
    auto view = open(space, tab);
    EXPECT_TRUE(waitForUri(view->webView(), tab->url()->string()));
    return view;
}

inline bool WebViewFixture::waitForUri(WebKitWebView* view, const std::string& uri, double timeoutSeconds) {
    struct Watch {
        std::string uri;
        bool committed = false;
        bool finished = false;
    } watch{uri};
    SignalConnection handler(view, "load-changed",
                             G_CALLBACK(+[](WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
                                 auto* watch = static_cast<Watch*>(data);
                                 const char* current = webkit_web_view_get_uri(view);
                                 bool here = current && watch->uri == current;
                                 if (event == WEBKIT_LOAD_STARTED)
                                     watch->committed = false;
                                 else if (event == WEBKIT_LOAD_COMMITTED)
                                     watch->committed = here;
                                 else if (event == WEBKIT_LOAD_FINISHED && watch->committed && here)
                                     watch->finished = true;
                             }),
                             &watch);
    return runUntil([&] { return watch.finished; }, timeoutSeconds);
}

inline bool WebViewFixture::waitIdle(WebKitWebView* view) {
    return runUntil([&] { return !webkit_web_view_is_loading(view); });
}

inline std::string WebViewFixture::evaluate(WebKitWebView* view, const std::string& script) {
    auto result = evaluateScript(view, script, 30);
    EXPECT_TRUE(result.has_value()) << script;
    return result.value_or("ERROR");
}

inline std::string WebViewFixture::receivedUserAgent(const Profile& space) {
    std::string agent;
    server.route("/agent", [&](SoupServerMessage* message) {
        const char* value =
            soup_message_headers_get_one(soup_server_message_get_request_headers(message), "User-Agent");
        agent = value ? value : "";
        return LoopbackServer::Response{200, "text/html", "<title>agent</title>", {}};
    });
    auto tab = makeTab(server.url("/agent"));
    auto view = openLoaded(space, tab);
    return agent;
}

inline void WebViewFixture::holdRequests(const std::string& path, std::vector<SoupServerMessage*>& held) {
    server.rawRoute(
        path,
        [](SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer data) {
            static_cast<std::vector<SoupServerMessage*>*>(data)->push_back(message);
            soup_server_message_pause(message);
        },
        &held);
}
