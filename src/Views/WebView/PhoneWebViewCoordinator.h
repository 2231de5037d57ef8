#pragma once

#include "Models/Farm/PhoneSlot.h"
#include "Platform/LifeToken.h"
#include "Platform/SignalConnection.h"

#include <webkit/webkit.h>

#include <memory>
#include <vector>

class EngineWebView;

// The delegate of one phone's web view and the phone's link to it. It mirrors the start, end
// and failure of each navigation into the phone, shows no error page, refuses downloads and
// answers page dialogs without showing them, as a web view with no delegate of its own does.
// Its reports reach the phone on a later turn, holding the phone and watching the web view, so
// nothing it reports touches a web view that has gone.
class PhoneWebViewCoordinator final : public PhoneWebViewLink {
public:
    PhoneWebViewCoordinator(std::shared_ptr<PhoneSlot> slot, std::shared_ptr<EngineWebView> webView);
    ~PhoneWebViewCoordinator() override;
    PhoneWebViewCoordinator(const PhoneWebViewCoordinator&) = delete;
    PhoneWebViewCoordinator& operator=(const PhoneWebViewCoordinator&) = delete;

    void goBack() override;
    void goForward() override;
    void reload() override;
    void load(const Url& url, double timeoutSeconds) override;
    void replaceScripts(const std::vector<UserScript>& scripts) override;

private:
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent, gpointer);
    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer);
    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer);
    static gboolean onScriptDialog(WebKitWebView*, WebKitScriptDialog*, gpointer);
    static void onTitle(GObject*, GParamSpec*, gpointer);

    WebKitWebView* view() const;
    void loadStarted();
    void loadFinished();
    void loadFailed();

    std::shared_ptr<PhoneSlot> m_slot;
    std::shared_ptr<EngineWebView> m_webView;
    std::vector<SignalConnection> m_connections;
    bool m_loadFailed = false;
    // The load under way was asked for the empty page itself.
    bool m_startedBlank = false;
    // The page finished before the engine told its title.
    bool m_titlePending = false;
    // Changes with every load asked for and every load that ends, so a time-out stops only the
    // load it was set for.
    unsigned m_loadGeneration = 0;
    LifeToken m_life;
};
