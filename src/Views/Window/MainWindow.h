#pragma once

#include "Views/Kit/SharedPanel.h"
#include "Views/State/WindowState.h"
#include "Views/Window/ContentView.h"
#include "Views/Window/WindowOperations.h"
#include "Views/Window/WindowPresenter.h"

#include <gtkmm/applicationwindow.h>

class AppState;
class FarmExtensionManager;
class ProfileManager;
class SettingsManager;
struct CanvasServices;

// The application's one main window: no system title bar (the root view draws the title strip
// and its controls), at least 1000 × 700, always dark. It owns its window state, the root view
// drawing it, one browsing canvas per awake space, and the presenter that shows the sheets, the
// settings window, the phone farm and the downloads panel the state asks for.
class MainWindow : public Gtk::ApplicationWindow {
public:
    // What the window works with; made once by the application.
    struct Services {
        ProfileManager& profiles;
        AppState& appState;
        SettingsManager& settings;
        CanvasServices& canvases;
        FarmExtensionManager& farmExtensions;
    };

    explicit MainWindow(Services services);
    ~MainWindow() override;

    WindowState& windowState() { return m_state; }
    ContentView& contentView() { return m_content; }
    WindowPresenter& presenter() { return m_presenter; }
    WindowOperations& operations() { return m_operations; }

private:
    ContentView::Canvas makeCanvas(const Uuid& spaceID, std::shared_ptr<BrowserViewModel> viewModel);

    // Destroyed in the reverse order: the presenter's sheets, then the canvases, then the panel
    // their places showed.
    Services m_services;
    GtkWindowOperations m_operations{*this};
    WindowState m_state;
    SharedPanel m_downloadsPanel;
    ContentView m_content;
    WindowPresenter m_presenter;
};
