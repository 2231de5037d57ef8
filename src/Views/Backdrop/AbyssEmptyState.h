#pragma once

#include "Views/Kit/AnimationClock.h"
#include "Views/Kit/ChildHost.h"
#include "Views/Kit/Surface.h"

#include <gdkmm/rgba.h>
#include <gdkmm/texture.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>

#include <vector>

// What the content area shows while no space is selected: two rings turning in opposite ways,
// a breathing glow, the product mark pulsing under its still letter, and the product name with
// the hint "Choose a Space from the sidebar" near the bottom. It takes all the space offered and
// no clicks.
class AbyssEmptyState : public ChildHost {
public:
    static constexpr double ringPeriod = 10;
    static constexpr double glowPeriod = 3.5;
    static constexpr double tilePeriod = 2.2;

    explicit AbyssEmptyState(const Gdk::RGBA& tint);

    void setTint(const Gdk::RGBA& tint);
    const Gdk::RGBA& tint() const { return m_tint; }
    const Gtk::Label& hint() const { return *m_hint; }
    const Gtk::Label& letter() const { return *m_letter; }
    const Surface& tile() const { return *m_tile; }
    // The tile's scale in the frame being drawn, 1 to 1.04.
    double tileScale() const;

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    void styleTile();
    // A ring stroked with an angular gradient through the colours, turned by the given turns.
    void appendRing(const Glib::RefPtr<Gtk::Snapshot>& snapshot, double diameter, double lineWidth,
                    const std::vector<Gdk::RGBA>& colours, double turns);

    Gdk::RGBA m_tint;
    Surface* m_tile;
    Gtk::Label* m_letter;
    Gtk::Box* m_texts;
    Gtk::Label* m_hint;
    AnimationClock m_clock;
};
