/*
 * Shows one BrowserWebView at a time and rebuilds it when the tab list's change signal finds a
 * different active tab; without a tab the box is empty.
 */
#include "Views/Window/CanvasPlaceholder.h"

#include "Views/WebView/BrowserWebView.h"

CanvasPlaceholder::CanvasPlaceholder(const Profile& profile, std::shared_ptr<BrowserViewModel> tabs,
                                     BrowserWebViewServices& services)
    : m_profile(profile), m_tabs(std::move(tabs)), m_services(services) {
    set_name("FloatingWebCanvas");
    set_hexpand(true);
    set_vexpand(true);
    set_margin_top(12);
    set_margin_bottom(12);
    set_margin_end(12);
    set_overflow(Gtk::Overflow::HIDDEN);
    add_css_class("mivo-canvas");
    if (m_tabs)
        m_tabs->changed.connect(sigc::mem_fun(*this, &CanvasPlaceholder::showActiveTab));
    showActiveTab();
}

CanvasPlaceholder::~CanvasPlaceholder() {
    if (m_webView)
        remove(*m_webView);
}

void CanvasPlaceholder::showActiveTab() {
    auto tab = m_tabs ? m_tabs->activeTab() : nullptr;
    // The signal can fire with the same tab still active; returning here keeps its page from being
    // rebuilt.
    if (tab == m_shownTab)
        return;
    // The box must let go of the view before the unique_ptr destroys it.
    if (m_webView)
        remove(*m_webView);
    m_webView.reset();
    m_shownTab = tab;
    if (!tab)
        return;
    m_webView = std::make_unique<BrowserWebView>(m_profile, tab, m_services);
    m_webView->set_hexpand(true);
    m_webView->set_vexpand(true);
    append(*m_webView);
}
