#include "Views/Window/MainWindow.h"

#include "Views/Canvas/FloatingWebCanvas.h"
#include "Views/WebView/BrowserWebView.h"

#include <gtkmm/box.h>

// Members are initialised in the header's order, so the operations, the state and the downloads
// panel exist before the root view and the presenter take them.
MainWindow::MainWindow(Services services)
    : m_services(services), m_state(services.profiles, services.appState, services.canvases.downloads),
      m_content(services.profiles, services.appState, m_state, m_operations,
                sigc::mem_fun(*this, &MainWindow::makeCanvas)),
      m_presenter(*this, m_state, {m_downloadsPanel, &m_content.coverLayer()},
                  {services.canvases.extensions, services.canvases.downloads, services.settings,
                   services.canvases.webViews.history, services.canvases.vault, services.profiles,
                   services.farmExtensions}) {
    set_name("MainWindow");
    set_title("Mivo");
    set_icon_name("org.mivo.browser");
    add_css_class("mivo");
    set_default_size(1280, 820);
    // An empty title bar: the window draws its own title strip over its content.
    auto* titlebar = Gtk::make_managed<Gtk::Box>();
    // Hidden, the box takes no height.
    titlebar->set_visible(false);
    set_titlebar(*titlebar);
    set_child(m_content);
}

MainWindow::~MainWindow() = default;

ContentView::Canvas MainWindow::makeCanvas(const Uuid& spaceID, std::shared_ptr<BrowserViewModel> viewModel) {
    auto canvas = std::make_unique<FloatingWebCanvas>(spaceID, std::move(viewModel), m_services.canvases,
                                                      m_state, m_downloadsPanel);
    Covering* cover = canvas.get();
    return {std::move(canvas), cover};
}
