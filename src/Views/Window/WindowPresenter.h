#pragma once

#include "Views/Kit/Sheet.h"
#include "Views/State/Presentation.h"

#include <sigc++/sigc++.h>

#include <map>
#include <memory>
#include <vector>

class DownloadManager;
class ExtensionManager;
class FarmExtensionManager;
class HistoryManager;
class PasswordVault;
class ProfileManager;
class SettingsManager;
class SharedPanel;
class TransitionBin;
class WindowState;

// Shows what the window state says is presented, and only that: the about, extensions, history
// and vault sheets and the settings window (each a kit `Sheet`), the phone farm on the root view's
// cover layer, and the window's one downloads panel, which the shown canvas holds. Each
// presentation's view is made afresh when it is presented; whatever closes it clears its flag in
// the window state, and the presenter then takes it down (a sheet on a later turn, a cover once it
// has left).
class WindowPresenter : public sigc::trackable {
public:
    struct Services {
        ExtensionManager& extensions;
        DownloadManager& downloads;
        SettingsManager& settings;
        HistoryManager& history;
        PasswordVault& vault;
        ProfileManager& profiles;
        FarmExtensionManager& farmExtensions;
    };

    // Where the window shows what is not a sheet.
    struct Places {
        // The window's one downloads panel, which every canvas has a place for.
        SharedPanel& downloads;
        // The root view's top layer, where the phone farm is shown; it starts absent. Without
        // one the farm is not shown.
        TransitionBin* cover = nullptr;
    };

    // The places outlive the presenter.
    WindowPresenter(Gtk::Window& window, WindowState& state, Places places, Services services);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // The window presenting it; none while it is not presented.
    Sheet* sheet(Presentation presentation) const;
    // The view on the cover layer; none while no cover is presented.
    Gtk::Widget* cover() const { return m_coverView; }

private:
    void refresh();
    void refreshSheet(Presentation presentation);
    void refreshCover();
    void refreshDownloads();
    std::unique_ptr<Sheet> makeSheet(Presentation presentation);
    void dropLeavingSheets();

    Gtk::Window& m_window;
    WindowState& m_state;
    Services m_services;
    std::map<Presentation, std::unique_ptr<Sheet>> m_sheets;
    std::vector<std::unique_ptr<Sheet>> m_leavingSheets;
    Places m_places;
    Gtk::Widget* m_coverView = nullptr;
};
