#include "Views/Sidebar/SidebarRule.h"

#include <gtk/gtk.h>
#include <gtkmm/snapshot.h>

#include <cmath>

SidebarRule::SidebarRule(double thickness) : m_thickness(thickness) {
    set_can_target(false);
    set_hexpand(true);
}

void SidebarRule::setPaints(std::vector<Paint> paints) {
    m_paints = std::move(paints);
    queue_draw();
}

void SidebarRule::measure_vfunc(Gtk::Orientation orientation, int, int& minimum, int& natural,
                                int& minimumBaseline, int& naturalBaseline) const {
    // GTK measures in whole units, so a thickness of 0.5 asks for a height of 1 and the paint then
    // covers only the upper half of that row. The width asks for 0 and relies on the horizontal
    // expansion set in the constructor.
    minimum = natural =
        orientation == Gtk::Orientation::VERTICAL ? static_cast<int>(std::ceil(m_thickness)) : 0;
    minimumBaseline = naturalBaseline = -1;
}

void SidebarRule::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    auto* s = snapshot->gobj();
    graphene_rect_t line =
        GRAPHENE_RECT_INIT(0, 0, static_cast<float>(get_width()), static_cast<float>(m_thickness));
    for (const auto& paint : m_paints)
        appendPaint(s, line, paint);
}
