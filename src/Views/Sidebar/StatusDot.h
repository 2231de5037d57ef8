#pragma once

#include <gdkmm/rgba.h>
#include <gtkmm/widget.h>

#include <optional>

// A small filled circle, with an optional glow of its own colour around it: the status dots of
// the space rows and of the sidebar's bottom bar.
class StatusDot : public Gtk::Widget {
public:
    explicit StatusDot(double diameter, std::optional<double> glowRadius = std::nullopt);

    void setColor(const Gdk::RGBA& color);
    const Gdk::RGBA& color() const { return m_color; }
    // The glow's colour; none draws none.
    void setGlow(std::optional<Gdk::RGBA> glow);

protected:
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    double m_diameter;
    std::optional<double> m_glowRadius;
    Gdk::RGBA m_color{1, 1, 1, 0};
    std::optional<Gdk::RGBA> m_glow;
};
