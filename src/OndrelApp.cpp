#include "OndrelApp.h"

#include "Models/Spaces/ProfileManager.h"
#include "Platform/Graphics/DisplayGraphics.h"
#include "Platform/Resources.h"
#include "Views/Canvas/CanvasServices.h"
#include "Views/Kit/Stylesheet.h"

#include <giomm/menu.h>
#include <giomm/simpleaction.h>
#include <glibmm/main.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/settings.h>

#include <algorithm>

OndrelApp::OndrelApp(Options options)
    : Gtk::Application(options.applicationID, Gio::Application::Flags::DEFAULT_FLAGS),
      m_options(std::move(options)) {
    // Icons, menus and styles come from our own resources whatever the id (tests run under
    // ids of their own).
    registerResources();
    set_resource_base_path("/org/mivo/browser");
}

OndrelApp::~OndrelApp() = default;

Glib::RefPtr<OndrelApp> OndrelApp::create(Options options) {
    return Glib::make_refptr_for_instance<OndrelApp>(new OndrelApp(std::move(options)));
}

int OndrelApp::start(int argc, char** argv) {
    SecretServiceKeyring keyring; // outlives the application made below
    Options options;
    options.makeServices = [&keyring] {
        return std::make_unique<AppServices>(AppServices::Setup{AppDirs::standard(), keyring});
    };
    auto application = create(std::move(options));
    return application->run(argc, argv);
}

void OndrelApp::on_startup() {
    Gtk::Application::on_startup();
    // Before the first window is realized, which picks its renderer once, and before the engine's
    // first object.
    DisplayGraphics::preferProcessorRenderer();
    DisplayGraphics::preferProcessorPainting();
    // The icon of every window, from the resources (icons/scalable/apps/ under the base path,
    // which the toolkit adds to the icon theme as part of hicolor).
    Gtk::Window::set_default_icon_name(applicationID);
    addActions();
}

void OndrelApp::addActions() {
    add_action("about", sigc::mem_fun(*this, &OndrelApp::showAbout));
    add_action("settings", sigc::mem_fun(*this, &OndrelApp::showSettings));
    add_action("quit", [this] { quit(); });
    set_accel_for_action("app.settings", "<Primary>comma");
    set_accel_for_action("app.quit", "<Primary>q");
}

void OndrelApp::on_activate() {
    if (m_mainWindow) {
        m_mainWindow->present();
        return;
    }
    // Activated again while the window is on its way: it is presented when made.
    if (m_services)
        return;
    m_services = m_options.makeServices();
    // Held meanwhile: an application without a window or a hold would quit as activation returns.
    hold();
    m_services->contentBlocker().whenKeptListsLoaded(m_life.guard([this] {
        prepareFirstTab();
        // On the next idle turn: the engine opens its connections to the processes just started for
        // that page from the main loop, which building the window would hold up for a while.
        Glib::signal_idle().connect_once(m_life.guard([this] {
            styleWindows();
            makeMainWindow();
            release();
        }));
    }));
}

void OndrelApp::on_shutdown() {
    if (m_services)
        m_services->profiles().storeOpenTabs();
    Gtk::Application::on_shutdown();
}

void OndrelApp::prepareFirstTab() {
    // The first awake space's canvas is the first the window builds; its active tab's page starts
    // loading now, under the rules just read back, and the tab's view is handed to it when built.
    AppServices& services = *m_services;
    ProfileManager& profiles = services.profiles();
    const auto& spaces = profiles.profiles();
    auto first =
        std::find_if(spaces.begin(), spaces.end(), [](const Profile& space) { return !space.isSleeping; });
    if (first == spaces.end())
        return;
    auto tab = profiles.viewModel(*first)->activeTab();
    if (!tab || !tab->url())
        return;
    services.firstTab().keepPrepared(
        std::make_unique<BrowserWebView>(*first, tab, services.webViewServices()));
}

void OndrelApp::styleWindows() {
    // Read once the first page is on its way (the dark theme's style sheet alone takes a while),
    // and before the first window is made, which is styled as it is built.
    auto display = Gdk::Display::get_default();
    installDarkToolkitTheme(display);
    installApplicationStylesheet(display);
}

void OndrelApp::makeMainWindow() {
    AppServices& services = *m_services;
    m_canvasServices = std::make_unique<CanvasServices>(
        CanvasServices{services.profiles(), services.webViewServices(), services.vault(),
                       services.downloads(), services.extensions(), services.contentBlocker(),
                       m_notifications, &services.preferences().unsavedChanges()});
    m_mainWindow = std::make_unique<MainWindow>(MainWindow::Services{services.profiles(), services.appState(),
                                                                     services.settings(), *m_canvasServices,
                                                                     services.farmExtensions()});
    auto menu = Gio::Menu::create();
    menu->append("About Mivo Browser", "app.about");
    menu->append("Settings", "app.settings");
    menu->append("Quit", "app.quit");
    m_mainWindow->contentView().setPrimaryMenu(menu);
    add_window(*m_mainWindow);
    // A download's save dialog opens over the window.
    services.savePanel().setParent(m_mainWindow.get());
    // Closing the main window quits, settings window or not.
    m_mainWindow->signal_close_request().connect(
        [this] {
            quit();
            return false;
        },
        false);

    m_shortcutCommands = std::make_unique<ShortcutCommands>(m_mainWindow->windowState(), m_notifications);
    m_shortcuts = std::make_unique<ShortcutMonitor>(*this, *m_shortcutCommands);
    // The idle web views go whenever the user goes to another application.
    m_poolClearing = std::make_unique<InactiveApplicationWatch>(
        *this, [&pool = services.webViewPool()] { pool.clearPool(); });
    m_mainWindow->present();
    // The window has taken the view made for its first tab, unless that tab is gone meanwhile.
    services.firstTab().dropPrepared();
    services.firstTab().afterFirstPage(m_life.guard([this] {
        if (!m_warmup)
            m_warmup = std::make_unique<WarmUpWebView>();
    }));
}

void OndrelApp::showAbout() {
    if (m_mainWindow)
        m_mainWindow->windowState().present(Presentation::about);
}

void OndrelApp::showSettings() {
    if (!m_mainWindow)
        return;
    m_mainWindow->windowState().present(Presentation::settings);
    // Asked again while open, it comes to the front.
    if (Gtk::Window* settings = settingsWindow())
        settings->present();
}

Gtk::Window* OndrelApp::settingsWindow() const {
    return m_mainWindow ? m_mainWindow->presenter().sheet(Presentation::settings) : nullptr;
}
