#pragma once

#include "Views/Window/AboutSheet.h"
#include "Views/Window/ContentView.h"
#include "Views/Window/WindowOperations.h"

#include <gtkmm/applicationwindow.h>

#include <memory>

class AppState;

// The application's one main window: no system title bar (the root view draws the title strip
// and its controls), at least 1000 × 700, always dark. It presents the about sheet while the
// window state asks for it.
class MainWindow : public Gtk::ApplicationWindow {
public:
    MainWindow(ProfileManager& profiles, AppState& appState, ContentView::CanvasFactory makeCanvas);
    ~MainWindow() override;

    ContentView& contentView() { return m_content; }
    WindowOperations& operations() { return m_operations; }
    AboutSheet* aboutSheet() const { return m_about.get(); }

private:
    void syncAboutSheet();

    AppState& m_appState;
    GtkWindowOperations m_operations{*this};
    ContentView m_content;
    std::unique_ptr<AboutSheet> m_about;
};
