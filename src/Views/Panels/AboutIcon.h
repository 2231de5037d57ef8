#pragma once

#include "Views/Kit/AnimationClock.h"
#include "Views/Kit/ChildHost.h"

#include <string>

// The application's icon on the about sheet, 88 × 88, with a cyan glow that grows and fades
// while the icon swells a little, 2.5 seconds each way. Without the icon in the icon theme it is
// a gradient tile with the letter "M".
class AboutIcon : public ChildHost {
public:
    static constexpr int iconSize = 88;
    static constexpr double pulseSeconds = 2.5;

    explicit AboutIcon(const std::string& iconName);

    bool showsFallback() const { return m_showsFallback; }
    // How far the pulse is in the frame being drawn, 0 to 1 and back.
    double pulse() const;

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    AnimationClock m_clock;
    bool m_showsFallback = false;
};
