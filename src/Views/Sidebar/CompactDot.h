#pragma once

#include "Platform/Uuid.h"

#include <gtkmm/button.h>

class ProfileManager;
class SpaceAvatar;
class WindowState;

// A space in the compact sidebar: its tinted avatar alone, glowing while the space is selected
// (asleep or not), when it takes the glow's square and moves the dots below down. A click opens an awake
// space through the window's switch and is ignored for a sleeping one; it has no hover look and no menu. Its
// tooltip, which assistive technologies read too, is the space's name.
class CompactDot : public Gtk::Button {
public:
    CompactDot(const Uuid& id, ProfileManager& profiles, WindowState& window);

    const Uuid& spaceID() const { return m_id; }
    bool selected() const { return m_selected; }
    const SpaceAvatar& avatar() const { return *m_avatar; }

private:
    void refresh();
    void windowChanged();
    void open();

    Uuid m_id;
    ProfileManager& m_profiles;
    WindowState& m_window;
    SpaceAvatar* m_avatar;
    bool m_selected = false;
};
