#pragma once

#include "Platform/Uuid.h"
#include "Views/Kit/Surface.h"

#include <gtkmm/box.h>

#include <functional>
#include <optional>

class ProfileManager;

// Stands in for the spaces sidebar until it is built: one row per space, a click on an awake
// space's row opens it through the root view's switch. It only reads the selection.
class SidebarPlaceholder : public Surface {
public:
    using SwitchProfile = std::function<void(const Uuid&)>;
    using SelectedProfile = std::function<std::optional<Uuid>()>;

    SidebarPlaceholder(ProfileManager& profiles, SelectedProfile selected, SwitchProfile onSwitchProfile);
    ~SidebarPlaceholder() override;

    // Marks the selected space's row again.
    void refresh();

private:
    ProfileManager& m_profiles;
    SelectedProfile m_selected;
    SwitchProfile m_onSwitchProfile;
    Gtk::Box m_rows{Gtk::Orientation::VERTICAL, 2};
};
