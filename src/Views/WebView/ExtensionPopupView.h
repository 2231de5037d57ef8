#pragma once

#include "Models/Browsing/BrowserTab.h"
#include "Models/Browsing/BrowserViewModel.h"
#include "Platform/LifeToken.h"
#include "Platform/SignalConnection.h"
#include "Views/WebView/EngineWebView.h"

#include <gtkmm/box.h>
#include <sigc++/sigc++.h>
#include <webkit/webkit.h>

#include <memory>
#include <string>
#include <vector>

// The page of an extension's popup, in a web view of its own on the engine's default session:
// no space data, no scripts but its bridge, no filters. Its bridge runs scripts in the page of the
// tab it was opened for, and only for the popup's own page: the popup navigates nowhere else.
class ExtensionPopupView : public Gtk::Box {
public:
    static constexpr int popupWidth = 340;
    static constexpr int popupHeight = 460;

    // `viewModel` is the list the tab belongs to; the popup acts only while the tab is in it.
    ExtensionPopupView(const std::string& html, std::shared_ptr<BrowserTab> tab, BrowserViewModel& viewModel);
    ~ExtensionPopupView() override;
    ExtensionPopupView(const ExtensionPopupView&) = delete;
    ExtensionPopupView& operator=(const ExtensionPopupView&) = delete;

    WebKitWebView* webView() const { return m_engine.view(); }
    // Whether the popup still shows the page it was made with.
    bool showsItsOwnPage() const;

    // Emitted once, when the tab leaves its list: the popup runs nothing from then on and its
    // owner should close it.
    sigc::signal<void()> tabClosed;

private:
    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer);
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent, gpointer);

    void received(JSCValue* body);
    void reply(const std::string& id, const std::string& result);
    bool tabIsListed() const;
    void listChanged();

    std::shared_ptr<BrowserTab> m_tab;
    BrowserViewModel& m_viewModel;
    EngineWebView m_engine;
    Gtk::Widget* m_hosted = nullptr;
    bool m_pageAllowed = false;
    int m_loadsStarted = 0;
    bool m_pageCommitted = false;
    std::vector<SignalConnection> m_connections;
    LifeToken m_life;
};
