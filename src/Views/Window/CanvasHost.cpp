/*
 * Hides a canvas without unmapping it: setShown records the state and sets opacity, targeting and
 * focus, then size_allocate_vfunc moves the canvas aside. Size requests pass straight through to
 * the canvas, and it is given the same width and height rule shown or hidden, so switching alone
 * does not resize its page.
 */
#include "Views/Window/CanvasHost.h"

#include "Views/Canvas/FloatingWebCanvas.h"

#include <gtk/gtk.h>

CanvasHost::CanvasHost(std::unique_ptr<Gtk::Widget> canvas) : m_canvas(std::move(canvas)) {
    set_name("CanvasHost");
    set_hexpand(true);
    set_vexpand(true);
    setChild(m_canvas.get());
    // m_shown starts true, so this call is what makes a new host begin hidden.
    setShown(false);
}

CanvasHost::~CanvasHost() {
    // Detached while m_canvas is alive: the member is destroyed before the base class's destructor
    // runs.
    setChild(nullptr);
}

void CanvasHost::setShown(bool shown) {
    m_shown = shown;
    auto* browsing = dynamic_cast<FloatingWebCanvas*>(m_canvas.get());
    // A browsing canvas also hides its own parts and gives up the focus, or, shown, puts it on
    // its page or open bar, which it can only do once the host takes focus again.
    if (browsing && !shown)
        browsing->setShown(false);
    set_opacity(shown ? 1 : 0);
    set_can_target(shown);
    set_can_focus(shown);
    if (browsing && shown)
        browsing->setShown(true);
    // The sideways offset is applied only during allocation, so a new one is requested.
    queue_allocate();
}

bool CanvasHost::focusContent() {
    if (!m_shown)
        return false;
    if (auto* browsing = dynamic_cast<FloatingWebCanvas*>(m_canvas.get()))
        return browsing->focusContent();
    return m_canvas->child_focus(Gtk::DirectionType::TAB_FORWARD);
}

Gtk::SizeRequestMode CanvasHost::get_request_mode_vfunc() const {
    return m_canvas->get_request_mode();
}

void CanvasHost::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                               int& minimumBaseline, int& naturalBaseline) const {
    m_canvas->measure(orientation, forSize, minimum, natural, minimumBaseline, naturalBaseline);
}

void CanvasHost::size_allocate_vfunc(int width, int height, int baseline) {
    graphene_point_t aside = GRAPHENE_POINT_INIT(m_shown ? 0.f : static_cast<float>(hiddenOffset), 0.f);
    GskTransform* transform = m_shown ? nullptr : gsk_transform_translate(nullptr, &aside);
    // The call takes ownership of the transform, so it is not released here; null means no offset.
    gtk_widget_allocate(GTK_WIDGET(m_canvas->gobj()), width, height, baseline, transform);
}
