#pragma once

#include "Views/Kit/Paint.h"

#include <gtkmm/widget.h>

#include <vector>

// A horizontal line thinner than a pixel row, painted with stacked colours or gradients: the
// sidebar's separator under the action row and the divider over its bottom bar.
class SidebarRule : public Gtk::Widget {
public:
    explicit SidebarRule(double thickness);

    // Back to front; a material paints its tint.
    void setPaints(std::vector<Paint> paints);
    const std::vector<Paint>& paints() const { return m_paints; }

protected:
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    double m_thickness;
    std::vector<Paint> m_paints;
};
