/*
 * Keeps the published state of one tab and passes commands on to its web view. The two paths do
 * not meet here: goBack() or load() writes no field, so the address, title and loading flag change
 * only when a setter is called. Setters go through assign(), except the one for pop-ups.
 */
#include "Models/Browsing/BrowserTab.h"

#include "Models/Browsing/StartPage.h"
#include "Platform/Utf8.h"

BrowserTab::BrowserTab(const Uuid& id) : m_id(id), m_url(startPageUrl()), m_title("New Tab") {}

template <typename T> void BrowserTab::assign(T& field, T value) {
    if (field == value)
        return;
    field = std::move(value);
    // Emitted after the field is written, so a listener that reads the tab sees the new value.
    changed.emit();
}

void BrowserTab::setUrl(std::optional<Url> url) {
    assign(m_url, std::move(url));
}
void BrowserTab::setTitle(std::string title) {
    // Titles end up in the stored space list, which must stay encodable.
    assign(m_title, Utf8::makeValid(title));
}
void BrowserTab::setCanGoBack(bool value) {
    assign(m_canGoBack, value);
}
void BrowserTab::setCanGoForward(bool value) {
    assign(m_canGoForward, value);
}
void BrowserTab::setIsLoading(bool value) {
    assign(m_isLoading, value);
}
void BrowserTab::setHasSecurePage(bool value) {
    assign(m_hasSecurePage, value);
}
void BrowserTab::setThemeColor(std::optional<RgbaColor> color) {
    assign(m_themeColor, std::move(color));
}

void BrowserTab::setPendingPopup(std::optional<PopupRequest> popup) {
    // A request has no equality of its own: every new one replaces the old and is published.
    m_pendingPopup = std::move(popup);
    // Clearing emits too, even when no request was parked.
    changed.emit();
}

void BrowserTab::goBack() {
    // The locked pointer keeps the link alive until the call returns.
    if (auto view = webView())
        view->goBack();
}
void BrowserTab::goForward() {
    if (auto view = webView())
        view->goForward();
}
void BrowserTab::reload() {
    if (auto view = webView())
        view->reload();
}
void BrowserTab::stopLoading() {
    if (auto view = webView())
        view->stopLoading();
}
void BrowserTab::load(const Url& url) {
    if (auto view = webView())
        view->load(url, kLoadTimeoutSeconds);
}
void BrowserTab::evaluate(const std::string& script) {
    // The empty callback drops the outcome, so the caller never learns that a script failed.
    if (auto view = webView())
        view->evaluate(script, {});
}
