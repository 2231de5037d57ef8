#pragma once

#include "Views/Kit/ChildHost.h"
#include "Views/Kit/Paint.h"
#include "Views/Kit/Squircle.h"

#include <optional>
#include <vector>

// A drawn surface around at most one child, back to front: its shadows, its stacked fills, the
// child (clipped to the shape when asked), its edge bands and its hairline. Colours that come
// from data are set here as members, never through per-widget CSS; every setter redraws.
class Surface : public ChildHost {
public:
    Surface();

    void setShape(Squircle shape);
    const Squircle& shape() const { return m_shape; }
    void setShadows(std::vector<Shadow> shadows);
    const std::vector<Shadow>& shadows() const { return m_shadows; }
    void setFills(std::vector<Paint> fills);
    const std::vector<Paint>& fills() const { return m_fills; }
    void setClipsChild(bool clips);
    void setBands(std::vector<Band> bands);
    void setHairline(std::optional<Hairline> hairline);
    const std::optional<Hairline>& hairline() const { return m_hairline; }

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    Squircle m_shape;
    std::vector<Shadow> m_shadows;
    std::vector<Paint> m_fills;
    bool m_clipsChild = false;
    std::vector<Band> m_bands;
    std::optional<Hairline> m_hairline;
};
