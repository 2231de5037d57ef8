#include "Views/Panels/MivoToggleStyle.h"

#include "Views/Kit/ChildHost.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Surface.h"

namespace {
// Lays the knob at its natural width along the track, from the leading end (0) to the trailing
// one (1); the place moves with the knob's drawing and its hit area alike.
class KnobRail : public ChildHost {
public:
    explicit KnobRail(const Animator& travel) : m_travel(travel) { set_can_target(false); }

protected:
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override {
        minimum = natural = 0;
        minimumBaseline = naturalBaseline = -1;
        if (child())
            child()->measure(orientation, forSize, minimum, natural, minimumBaseline, naturalBaseline);
    }
    void size_allocate_vfunc(int width, int height, int) override {
        if (!child())
            return;
        int minimum = 0, knob = 0, ignored = 0;
        child()->measure(Gtk::Orientation::HORIZONTAL, height, minimum, knob, ignored, ignored);
        double along = m_travel.value() * (width - knob);
        if (get_direction() == Gtk::TextDirection::RTL)
            along = width - knob - along;
        graphene_point_t offset = GRAPHENE_POINT_INIT(static_cast<float>(along), 0.f);
        gtk_widget_allocate(child()->gobj(), knob, height, -1, gsk_transform_translate(nullptr, &offset));
    }

private:
    const Animator& m_travel;
};
} // namespace

MivoToggleStyle::MivoToggleStyle(Gdk::RGBA accent) : m_accent(accent) {
    set_name("MivoToggleStyle");
    add_css_class("mivo-borderless");
    add_css_class("mivo-ext-switch");
    set_valign(Gtk::Align::CENTER);
    m_track = Gtk::make_managed<Surface>();
    m_track->setShape(Squircle(trackHeight / 2.0));
    m_track->set_size_request(trackWidth, trackHeight);
    auto* knob = Gtk::make_managed<Surface>();
    knob->set_name("MivoToggleKnob");
    knob->setShape(Squircle(7.5));
    knob->setFills({Gdk::RGBA(1, 1, 1, 1)});
    knob->setShadows({{Gdk::RGBA(0, 0, 0, 0.25), 2, 0, 1}});
    knob->set_size_request(15, 15);
    knob->set_margin(2);
    knob->set_valign(Gtk::Align::CENTER);
    knob->set_can_target(false);
    auto* rail = Gtk::make_managed<KnobRail>(m_travel);
    rail->setChild(knob);
    m_rail = rail;
    m_track->setChild(rail);
    set_child(*m_track);
    signal_clicked().connect([this] { written.emit(!m_on); });
    m_travel.changed.connect(sigc::mem_fun(*this, &MivoToggleStyle::refresh));
    refresh();
}

void MivoToggleStyle::setOn(bool on) {
    if (on == m_on)
        return;
    m_on = on;
    m_travel.animateTo(on ? 1 : 0, trackSpring);
}

void MivoToggleStyle::setAccent(const Gdk::RGBA& accent) {
    if (accent == m_accent)
        return;
    m_accent = accent;
    refresh();
}

void MivoToggleStyle::refresh() {
    m_track->setFills({mix(white(0.1), m_accent, m_travel.value())});
    m_rail->queue_allocate();
}
