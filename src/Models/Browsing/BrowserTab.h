#pragma once

#include "Models/Browsing/PopupRequest.h"
#include "Models/Browsing/RgbaColor.h"
#include "Models/Browsing/WebViewLink.h"
#include "Platform/Url.h"
#include "Platform/Uuid.h"

#include <sigc++/sigc++.h>

#include <memory>
#include <optional>
#include <string>

// One live tab. Mirrors its web view's state for the views and forwards commands to it.
class BrowserTab {
public:
    // A new tab already has the start page's address and a placeholder title, before any web view
    // is linked.
    explicit BrowserTab(const Uuid& id);

    static constexpr double kLoadTimeoutSeconds = 60.0;

    const Uuid& id() const { return m_id; }
    const std::optional<Url>& url() const { return m_url; }
    const std::string& title() const { return m_title; }
    bool canGoBack() const { return m_canGoBack; }
    bool canGoForward() const { return m_canGoForward; }
    bool isLoading() const { return m_isLoading; }
    // The page shown came over https; false before any page is shown and for one that came in the
    // clear, whatever address a load under way has put in `url`.
    bool hasSecurePage() const { return m_hasSecurePage; }
    const std::optional<RgbaColor>& themeColor() const { return m_themeColor; }
    const std::optional<PopupRequest>& pendingPopup() const { return m_pendingPopup; }

    // Each setter publishes a change only when the value changes.
    void setUrl(std::optional<Url> url);
    void setTitle(std::string title);
    void setCanGoBack(bool value);
    void setCanGoForward(bool value);
    void setIsLoading(bool value);
    void setHasSecurePage(bool value);
    void setThemeColor(std::optional<RgbaColor> color);
    void setPendingPopup(std::optional<PopupRequest> popup);

    // Gives null before a link is set and after its owner has released it, so test the result on
    // each use.
    std::shared_ptr<WebViewLink> webView() const { return m_webView.lock(); }
    // Linking is not published: changed stays silent here.
    void setWebView(const std::shared_ptr<WebViewLink>& link) { m_webView = link; }

    // Sent to the linked web view; nothing happens without one.
    void goBack();
    void goForward();
    void reload();
    void stopLoading();
    void load(const Url& url);
    void evaluate(const std::string& script);

    // Emitted after any published field changes.
    sigc::signal<void()> changed;

    // Two objects with the same id are equal even when their titles or addresses differ.
    bool operator==(const BrowserTab& other) const { return m_id == other.m_id; }

private:
    // Defined in BrowserTab.cpp, so it can be used only there.
    template <typename T> void assign(T& field, T value);

    Uuid m_id;
    std::optional<Url> m_url;
    std::string m_title;
    bool m_canGoBack = false;
    bool m_canGoForward = false;
    bool m_isLoading = false;
    bool m_hasSecurePage = false;
    std::optional<RgbaColor> m_themeColor;
    std::optional<PopupRequest> m_pendingPopup;
    // Weak, so a tab that outlives its web view does not keep the link alive.
    std::weak_ptr<WebViewLink> m_webView;
};

template <> struct std::hash<BrowserTab> {
    // Must use the same field as operator==, or equal tabs could land in different buckets.
    std::size_t operator()(const BrowserTab& tab) const noexcept { return std::hash<Uuid>{}(tab.id()); }
};
