/*
 * Builds a visible window with the managers, window state and presenter that panel tests share,
 * and offers helpers to operate widgets and read them back. A test typically selects a space,
 * presents a panel, finds widgets by name or type, then clicks or compares text. Whatever settles
 * later on the main loop is awaited with runUntil, and a wait that runs out is reported as a test
 * failure. Most managers work on the preferences of one temporary home, and the vault's encryption
 * is created only when the vault asks for it.
 */
#pragma once

#include "Models/Downloads/DownloadManager.h"
#include "Models/Extensions/ExtensionManager.h"
#include "Models/Farm/FarmExtensionManager.h"
#include "Models/History/HistoryManager.h"
#include "Models/Settings/AppState.h"
#include "Models/Settings/SettingsManager.h"
#include "Models/Spaces/ProfileManager.h"
#include "Models/Vault/EncryptionManager.h"
#include "Models/Vault/PasswordVault.h"
#include "Platform/Engine/EngineDataStores.h"
#include "Platform/Keyring.h"
#include "Views/Kit/SharedPanel.h"
#include "Views/Kit/Stylesheet.h"
#include "Views/State/WindowState.h"
#include "Views/Window/WindowPresenter.h"
#include "support/FakeClock.h"
#include "support/FakeKeyring.h"
#include "support/Gtkmm.h"
#include "support/MainLoop.h"
#include "support/TempHome.h"
#include "support/WidgetTree.h"

#include <gdkmm/clipboard.h>
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/editable.h>
#include <gtkmm/label.h>
#include <gtkmm/settings.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The panels as the window presents them: the real managers on a temporary home (its one default
// space), the vault's key in the session's real keyring (or, for a test that sets `failing`
// before the first save, a keyring that does not answer), a window, its state and its presenter.
class PanelsFixture : public testing::Test, public WidgetTree {
protected:
    PanelsFixture() {
        installApplicationStylesheet(window.get_display());
        // With animations off, widgets do not pass through transition frames in which a test could
        // measure them half way.
        Gtk::Settings::get_default()->property_gtk_enable_animations() = false;
        window.set_default_size(900, 700);
        window.present();
    }
    ~PanelsFixture() override {
        // The key can exist only if the vault asked for its encryption. This body runs before the
        // members are destroyed, so the keyring is still usable here.
        if (encryption)
            realKeyring.remove(keyTag);
    }

    // Selects the space and waits for the switch to land.
    void select(const Uuid& space) {
        state.switchTo(space);
        EXPECT_TRUE(runUntil([&] { return state.selectedProfileID() == space; }));
    }
    Uuid addSpace(const std::string& name) {
        profiles.addProfile(name, "", true, "globe", std::nullopt, "#7B5CFA");
        // The new space is taken to be the last in the list. It is not selected here; a test that
        // needs it selected calls select.
        return profiles.profiles().back().id;
    }

    // Presents the panel and waits until its sheet shows it laid out.
    template <typename View> View& present(Presentation presentation, const char* name) {
        state.present(presentation);
        Sheet* sheet = presenter.sheet(presentation);
        EXPECT_NE(sheet, nullptr);
        View* view = sheet ? find<View>(*sheet, name) : nullptr;
        EXPECT_NE(view, nullptr) << name;
        // A mapped widget can still have no size until a frame has laid it out, and helpers that
        // measure positions need that layout, so both conditions are awaited.
        EXPECT_TRUE(runUntil([&] { return view && view->get_mapped() && view->get_width() > 0; }));
        return *view;
    }

    // The widgets of the type below the root that show now, top to bottom.
    template <typename W> static std::vector<W*> shown(Gtk::Widget& root) {
        // Tops are measured relative to the root, and a widget whose bounds GTK cannot compute is
        // left out. The stable sort keeps widgets with the same top, such as labels side by side,
        // in the order of the walk.
        std::vector<std::pair<double, W*>> all;
        walk(root, [&](Gtk::Widget& widget) {
            auto* typed = dynamic_cast<W*>(&widget);
            graphene_rect_t bounds;
            if (typed && widget.get_mapped() &&
                gtk_widget_compute_bounds(widget.gobj(), root.gobj(), &bounds))
                all.push_back({bounds.origin.y, typed});
        });
        std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<W*> widgets;
        for (auto& [y, widget] : all)
            widgets.push_back(widget);
        return widgets;
    }
    // A missing label is reported as a failure and gives an empty string, so the test can go on;
    // even a caller that expects empty text still fails.
    static std::string textOf(Gtk::Widget& root, const std::string& name) {
        auto* label = find<Gtk::Label>(root, name);
        EXPECT_NE(label, nullptr) << name;
        return label ? std::string(label->get_text()) : std::string();
    }
    // A click on the button, as its clicked signal reports one.
    static void click(Gtk::Widget* widget) {
        // Both checks come before the emit because the signal is looked up by name on whatever
        // object is passed. The handlers run before this function returns.
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(GTK_IS_BUTTON(widget->gobj())) << widget->get_name();
        g_signal_emit_by_name(widget->gobj(), "clicked");
    }
    static void type(Gtk::Widget* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        // Replaces the whole text instead of adding to it. A widget that is not editable makes the
        // cast throw std::bad_cast.
        dynamic_cast<Gtk::Editable&>(*field).set_text(text);
    }
    static std::string clipboardText(Gtk::Widget& widget) {
        auto clipboard = widget.get_clipboard();
        // Shared with the callback, so a reply that arrives after the wait has run out still
        // writes to live memory. The optional tells "no reply yet" apart from an empty clipboard
        // text.
        auto text = std::make_shared<std::optional<std::string>>();
        clipboard->read_text_async([clipboard, text](Glib::RefPtr<Gio::AsyncResult>& result) {
            try {
                *text = std::string(clipboard->read_text_finish(result));
            } catch (const Glib::Error&) {
                *text = "(unreadable)";
            }
        });
        EXPECT_TRUE(runUntil([&] { return text->has_value(); }));
        return text->value_or("");
    }

    // Members are built in this order and destroyed in reverse, so each must come after those it
    // refers to. GTK has to be running before the window is built, and the presenter, which refers
    // to almost everything above it, comes last and goes first.
    GtkmmStarted started;
    TempHome home;
    FakeClock clock{Clock::system().now()};
    EngineDataStores stores{home.dirs()};
    ProfileManager profiles{home.preferences(), stores};
    AppState appState{home.preferences()};
    SettingsManager settings{home.preferences()};
    ExtensionManager extensions{home.preferences()};
    FarmExtensionManager farmExtensions{home.preferences()};
    DownloadManager downloads;
    HistoryManager history{home.preferences(), clock};
    SecretServiceKeyring realKeyring;
    FakeKeyring failing;
    // Read once, when the encryption is first created; setting it after that changes nothing.
    bool useFailingKeyring = false;
    // A fresh random tag for each fixture keeps its key apart from those of other runs in the same
    // keyring.
    const std::string keyTag = "org.mivo.test." + Uuid::random().string();
    std::optional<EncryptionManager> encryption;
    PasswordVault vault{home.preferences(), clock, [this]() -> EncryptionManager& {
                            // The first call creates the encryption and later calls return the
                            // same object. The casts give both branches the common type Keyring,
                            // which the conditional operator cannot find by itself for two
                            // different classes.
                            if (!encryption)
                                encryption.emplace(useFailingKeyring ? static_cast<Keyring&>(failing)
                                                                     : static_cast<Keyring&>(realKeyring),
                                                   keyTag);
                            return *encryption;
                        }};
    WindowState state{profiles, appState, downloads};
    Gtk::Window window;
    SharedPanel downloadsPanel;
    WindowPresenter presenter{window,
                              state,
                              {downloadsPanel},
                              {extensions, downloads, settings, history, vault, profiles, farmExtensions}};
};
