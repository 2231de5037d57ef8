#include "Views/Window/MainWindow.h"

#include "Models/Settings/AppState.h"

#include <glibmm/main.h>
#include <gtkmm/box.h>

MainWindow::MainWindow(ProfileManager& profiles, AppState& appState, ContentView::CanvasFactory makeCanvas)
    : m_appState(appState), m_content(profiles, appState, m_operations, std::move(makeCanvas)) {
    set_name("MainWindow");
    set_title("Mivo");
    set_icon_name("org.mivo.browser");
    add_css_class("mivo");
    set_default_size(1280, 820);
    // An empty title bar: the window draws its own title strip over its content.
    auto* titlebar = Gtk::make_managed<Gtk::Box>();
    titlebar->set_visible(false);
    set_titlebar(*titlebar);
    set_child(m_content);
    appState.changed.connect(sigc::mem_fun(*this, &MainWindow::syncAboutSheet));
    syncAboutSheet();
}

MainWindow::~MainWindow() {
    if (m_about)
        m_about->destroy();
}

void MainWindow::syncAboutSheet() {
    if (m_appState.showAbout() == static_cast<bool>(m_about))
        return;
    if (m_appState.showAbout()) {
        m_about = std::make_unique<AboutSheet>(*this, m_appState);
        m_about->present();
    } else {
        // It may be its own close request asking: it goes once that has returned.
        m_about->set_visible(false);
        Glib::signal_idle().connect_once([sheet = m_about.release()] { delete sheet; });
    }
}
