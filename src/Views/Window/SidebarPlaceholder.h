#pragma once

#include "Platform/Uuid.h"
#include "Views/Kit/Surface.h"

#include <gtkmm/box.h>

#include <optional>

class ProfileManager;
class WindowState;

// Stands in for the spaces sidebar until it is built: one row per space, the selected one marked;
// a click on an awake space's row opens it through the window's switch.
class SidebarPlaceholder : public Surface {
public:
    SidebarPlaceholder(ProfileManager& profiles, WindowState& window);
    ~SidebarPlaceholder() override;

    void refresh();

private:
    void windowChanged();

    ProfileManager& m_profiles;
    WindowState& m_window;
    std::optional<Uuid> m_marked;
    Gtk::Box m_rows{Gtk::Orientation::VERTICAL, 2};
};
