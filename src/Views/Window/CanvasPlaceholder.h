#pragma once

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Spaces/Profile.h"

#include <gtkmm/box.h>

#include <memory>

struct BrowserWebViewServices;
class BrowserWebView;

// Stands in for a space's browsing canvas until it is built: the web view of the space's active
// tab, framed like the canvas.
class CanvasPlaceholder : public Gtk::Box {
public:
    CanvasPlaceholder(const Profile& profile, std::shared_ptr<BrowserViewModel> tabs,
                      BrowserWebViewServices& services);
    ~CanvasPlaceholder() override;

private:
    void showActiveTab();

    Profile m_profile;
    std::shared_ptr<BrowserViewModel> m_tabs;
    BrowserWebViewServices& m_services;
    std::unique_ptr<BrowserWebView> m_webView;
    std::shared_ptr<BrowserTab> m_shownTab;
};
