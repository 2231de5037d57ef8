// Time to make a tab web view and load a small loopback page to its finish: a fresh configured
// view, one handed out by the pool, and a bare engine view on the same session as the floor.
#include "Models/Browsing/UserContentSource.h"
#include "Models/Downloads/DownloadManager.h"
#include "Models/History/HistoryManager.h"
#include "Models/Settings/SettingsManager.h"
#include "Models/Spaces/ProfileManager.h"
#include "Models/Vault/PasswordVault.h"
#include "Platform/AppDirs.h"
#include "Platform/Engine/EngineDataStores.h"
#include "Platform/Preferences.h"
#include "Views/WebView/BrowserWebView.h"
#include "Views/WebView/FirstTab.h"
#include "Views/WebView/PageDialog.h"
#include "Views/WebView/SavePanel.h"
#include "Views/WebView/WebViewPool.h"
#include "support/Median.h"

#include <gtk/gtk.h>
#include <gtkmm/box.h>
#include <gtkmm/init.h>
#include <gtkmm/window.h>
#include <libsoup/soup.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {
// Adds nothing to a view's user content and reports a fingerprint that never changes. Two of these
// take the places of the extensions and the blocker, so the tab views are timed without content
// from either.
class EmptySource final : public UserContentSource {
public:
    void apply(UserContent&) override {}
    std::string fingerprint() const override { return ""; }
};

class NoDialogs final : public PageDialogPresenter {
public:
    // Answers before it returns, with a default-made answer, so a page's dialog cannot leave a
    // load waiting inside runUntil. Nothing stays open, so the returned Close has nothing to do.
    Close present(const PageDialogRequest&, GtkWidget*,
                  std::function<void(const PageDialogAnswer&)> answer) override {
        answer({});
        return [] {};
    }
};

// Gives the same page for any path. The array is static because SOUP_MEMORY_STATIC makes libsoup
// send from it without a copy; the minus one leaves out the terminating zero byte.
void serve(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer) {
    static const char page[] = "<html><head><title>bench</title></head><body><p>Hello</p></body></html>";
    soup_server_message_set_status(message, 200, nullptr);
    soup_server_message_set_response(message, "text/html", SOUP_MEMORY_STATIC, page, sizeof page - 1);
}

// Counts the loads of the page that finished; a reused view may still show the page from its
// last round, so its address alone proves nothing.
struct FinishWatch {
    std::string uri;
    // Finishes since finishedAt last returned true, not a total for the view's life.
    int finished = 0;
    static void onLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
        auto* watch = static_cast<FinishWatch*>(data);
        const char* current = webkit_web_view_get_uri(view);
        if (event == WEBKIT_LOAD_FINISHED && current && watch->uri == current)
            ++watch->finished;
    }
};

// The first call for a view only attaches the watch and returns false, so it has to come before
// the main loop can deliver the finish. Later calls report a finish and use it up. The address is
// taken on that first call; later calls for the same view keep the first one.
bool finishedAt(WebKitWebView* view, const std::string& uri) {
    auto* watch = static_cast<FinishWatch*>(g_object_get_data(G_OBJECT(view), "bench-watch"));
    if (!watch) {
        watch = new FinishWatch{uri};
        // The view owns the watch, which is deleted with it, so a view that lives through several
        // rounds keeps one watch and one signal connection.
        g_object_set_data_full(G_OBJECT(view), "bench-watch", watch,
                               [](gpointer w) { delete static_cast<FinishWatch*>(w); });
        g_signal_connect(view, "load-changed", G_CALLBACK(FinishWatch::onLoad), watch);
    }
    if (watch->finished == 0)
        return false;
    // Cleared rather than counted down: two finishes since the last call give one true, then
    // false.
    watch->finished = 0;
    return true;
}

// Sleeps in the main loop and tests again after each dispatch. There is no time limit, so the
// condition must be one that a main-loop event will make true.
void runUntil(const std::function<bool()>& done) {
    while (!done())
        g_main_context_iteration(nullptr, TRUE);
}

// Objects local to the work are destroyed before the second clock reading, so their destruction is
// part of the time. The callers rely on where they declare the view.
template <typename F> double timeMs(F&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
// The pages here start no downloads; a panel would be answered with none.
class NoSavePanel final : public SavePanel {
public:
    void chooseDestination(const std::string&, Answer answer) override { answer(std::nullopt); }
    std::string waitingFolder() const override { return {}; }
};
} // namespace

// Runs three series one after the other in the same window, each round timed from making the view
// to the finish of its load, then prints the medians with the bare view's as the divisor.
int main() {
    gtk_init();
    // No Gtk::Application is made here to set up gtkmm, so this must come before the first gtkmm
    // widget or Glib::wrap.
    Gtk::init_gtkmm_internals();
    // A new folder for each run, so preferences and engine data start without anything a previous
    // run left.
    char* root = g_dir_make_tmp("mivo-bench-XXXXXX", nullptr);
    AppDirs dirs = AppDirs::underRoot(root);
    Preferences preferences(dirs);
    EngineDataStores stores(dirs);
    SettingsManager settings(preferences);
    ProfileManager profiles(preferences, stores);
    EmptySource extensions, blocker;
    PageScripts scripts;
    WebViewPool pool;
    FirstTab firstTab(pool);
    NoDialogs dialogs;
    DownloadManager downloads;
    NoSavePanel savePanel;
    HistoryManager history(preferences, Clock::system());
    SecretServiceKeyring keyring;
    std::optional<EncryptionManager> encryption;
    // The encryption manager is made on the first request and then reused. The lambda refers to
    // the keyring and the optional, so both are declared before the vault and outlive it.
    PasswordVault vault(preferences, Clock::system(), [&]() -> EncryptionManager& {
        if (!encryption)
            encryption.emplace(keyring, MIVO_KEYRING_TAG);
        return *encryption;
    });
    BrowserWebViewServices services{{settings, profiles, extensions, blocker, scripts},
                                    pool,
                                    firstTab,
                                    dialogs,
                                    downloads,
                                    savePanel,
                                    history,
                                    vault};

    SoupServer* server = soup_server_new(nullptr, nullptr);
    soup_server_add_handler(server, "/", serve, nullptr, nullptr);
    // Port 0 lets the system pick a free port, which is why the address is read back from the
    // server.
    soup_server_listen_local(server, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, nullptr);
    GSList* uris = soup_server_get_uris(server);
    char* base = g_uri_to_string(static_cast<GUri*>(uris->data));
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    std::string address = std::string(base) + "page";
    g_free(base);

    auto* window = new Gtk::Window;
    auto* shelf = Gtk::make_managed<Gtk::Box>();
    window->set_child(*shelf);
    window->set_default_size(800, 600);
    // Presented before the first round, so making the window is in none of the timings.
    window->present();

    Profile space = profiles.profiles().front();
    auto* session = WEBKIT_NETWORK_SESSION(profiles.dataStore(space)->networkSession());
    const int rounds = 30;
    std::vector<double> bare, fresh, pooled;

    for (int i = 0; i < rounds + 2; ++i) {
        double ms = timeMs([&] {
            GtkWidget* view =
                GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", session, nullptr));
            shelf->append(*Glib::wrap(view));
            // Attaches the watch before the load starts; the result is of no interest here.
            finishedAt(WEBKIT_WEB_VIEW(view), address);
            webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), address.c_str());
            runUntil([&] { return finishedAt(WEBKIT_WEB_VIEW(view), address); });
            gtk_box_remove(shelf->gobj(), view);
        });
        // Rounds 0 and 1 warm things up and are dropped; rounds 2 to 31 leave 30 samples.
        if (i >= 2)
            bare.push_back(ms);
    }
    for (int i = 0; i < rounds + 2; ++i) {
        auto tab = std::make_shared<BrowserTab>(Uuid::random());
        // Nothing in the two tab series asks for a load: the view gets its address from the tab,
        // so it has to be set before the view is made.
        tab->setUrl(Url::parse(address));
        double ms = timeMs([&] {
            // Local to the timed work, so giving the view up is timed as well, as removing the
            // bare view is above.
            auto view = std::make_unique<BrowserWebView>(space, tab, services);
            finishedAt(view->webView(), address);
            shelf->append(*view);
            runUntil([&] { return finishedAt(view->webView(), address); });
        });
        // Empties the pool outside the timing, so the next round cannot be handed a used view.
        pool.clearPool();
        if (i >= 2)
            fresh.push_back(ms);
    }
    for (int i = 0; i < rounds + 2; ++i) {
        auto tab = std::make_shared<BrowserTab>(Uuid::random());
        tab->setUrl(Url::parse(address));
        // Declared outside the timed work, unlike in the fresh series, so its release is not
        // timed. The pool was emptied after the last fresh round, so round 0 has no used view to
        // take, and that round is dropped.
        std::unique_ptr<BrowserWebView> view;
        double ms = timeMs([&] {
            view = std::make_unique<BrowserWebView>(space, tab, services);
            // On a reused view the watch is already there, and this call discards a finish left
            // from an earlier round.
            finishedAt(view->webView(), address);
            shelf->append(*view);
            runUntil([&] { return finishedAt(view->webView(), address); });
        });
        view.reset(); // back to the pool for the next round
        if (i >= 2)
            pooled.push_back(ms);
    }

    double floor = median(bare);
    std::printf("bare web view, make and load:   %8.2f ms (floor)\n", floor);
    std::printf("tab web view, fresh:            %8.2f ms  ratio %.2f\n", median(fresh),
                median(fresh) / floor);
    std::printf("tab web view, from the pool:    %8.2f ms  ratio %.2f\n", median(pooled),
                median(pooled) / floor);

    // Pooled views go first, then the window, while the managers and services on the stack still
    // exist.
    pool.clearPool();
    window->destroy();
    delete window;
    g_object_unref(server);
    g_free(root);
    return 0;
}
