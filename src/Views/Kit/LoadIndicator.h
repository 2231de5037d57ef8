#pragma once

#include "Views/Kit/TickCallback.h"

#include <gdkmm/rgba.h>
#include <gtkmm/widget.h>

// The state mark of a tab pill: a spinning arc while the tab loads, otherwise a dot that is
// larger, brighter and haloed on the active tab.
class LoadIndicator : public Gtk::Widget {
public:
    static constexpr int indicatorSize = 12;

    LoadIndicator();

    void setState(bool loading, bool active, const Gdk::RGBA& color);
    bool loading() const { return m_loading; }
    bool active() const { return m_active; }
    const Gdk::RGBA& color() const { return m_color; }

protected:
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    void updateSpinning();
    bool tick(const Glib::RefPtr<Gdk::FrameClock>& clock);

    bool m_loading = false;
    bool m_active = false;
    Gdk::RGBA m_color;
    double m_turn = 0;
    TickCallback m_spin{*this};
};
