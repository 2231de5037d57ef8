#pragma once

#include "AppServices.h"
#include "Platform/LifeToken.h"
#include "Views/Kit/InactiveApplicationWatch.h"
#include "Views/State/NotificationCenter.h"
#include "Views/WebView/WarmUpWebView.h"
#include "Views/Window/MainWindow.h"
#include "Views/Window/ShortcutCommands.h"
#include "Views/Window/ShortcutMonitor.h"

#include <gtkmm/application.h>

#include <functional>
#include <memory>
#include <string>

struct CanvasServices;

// The application: one instance per user session (a second start hands its activation to the
// first, which presents its window, and exits) and one main window, whose closing quits; the
// main window presents the about sheet and the settings window its menu asks for. The managers
// are made when the application is first activated, so a start writes nothing before there is a
// window to show it; the window follows once the content blocker's kept lists are read back, so
// its first pages load under the blocker's rules. The first tab's view is made just before the
// window, its page loading while the window is built, and the window takes it for that tab. The
// warm-up web view is made once the first page has loaded, and kept: made before, its web process
// started ahead of the first tab's.
class OndrelApp : public Gtk::Application {
public:
    inline static const std::string applicationID = "org.mivo.browser";

    struct Options {
        std::string applicationID = OndrelApp::applicationID;
        // Makes the composition root, once, at the first activation.
        std::function<std::unique_ptr<AppServices>()> makeServices;
    };

    static Glib::RefPtr<OndrelApp> create(Options options);
    ~OndrelApp() override;

    // The process's entry: runs the application on the user's own folders and keyring.
    static int start(int argc, char** argv);

    AppServices* services() const { return m_services.get(); }
    MainWindow* mainWindow() const { return m_mainWindow.get(); }
    // The settings window while it is open.
    Gtk::Window* settingsWindow() const;
    WebKitWebView* warmupWebView() const { return m_warmup ? m_warmup->view() : nullptr; }

protected:
    explicit OndrelApp(Options options);
    void on_startup() override;
    void on_activate() override;
    // The open tabs of every awake space are stored as the application quits.
    void on_shutdown() override;

private:
    void prepareFirstTab();
    void styleWindows();
    void makeMainWindow();
    void addActions();
    void showAbout();
    void showSettings();

    // Destroyed in the reverse order: the windows before the managers they use.
    Options m_options;
    std::unique_ptr<WarmUpWebView> m_warmup;
    std::unique_ptr<AppServices> m_services;
    NotificationCenter m_notifications;
    std::unique_ptr<CanvasServices> m_canvasServices;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<ShortcutCommands> m_shortcutCommands;
    std::unique_ptr<ShortcutMonitor> m_shortcuts;
    std::unique_ptr<InactiveApplicationWatch> m_poolClearing;
    LifeToken m_life;
};
