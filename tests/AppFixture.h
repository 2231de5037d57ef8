#pragma once

#include "OndrelApp.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <gtkmm/settings.h>
#include <unistd.h>

#include <string>

// The application on a temporary home, under an id of this test process's own (the tests share
// one session bus), registered and so started, but not yet activated.
class AppFixture {
public:
    AppFixture() {
        Gtk::Settings::get_default()->property_gtk_enable_animations() = false;
        OndrelApp::Options options;
        options.applicationID = "org.mivo.browser.test.p" + std::to_string(getpid());
        options.makeServices = [this] {
            return std::make_unique<AppServices>(AppServices::Setup{home.dirs(), keyring});
        };
        app = OndrelApp::create(std::move(options));
        app->register_application();
    }
    ~AppFixture() {
        for (auto* window : app->get_windows())
            window->set_visible(false);
        drainMainLoop();
    }

    MainWindow& activate() {
        app->activate();
        EXPECT_TRUE(runUntil([&] { return app->mainWindow() && app->mainWindow()->get_width() > 0; }, 30));
        return *app->mainWindow();
    }

    GtkmmStarted started;
    TempHome home;
    SecretServiceKeyring keyring;
    Glib::RefPtr<OndrelApp> app;
};
