/*
 * Signs a view up with the nearest layer above it while it is mapped, and sends its redraws to
 * whichever of the two draws it.
 */
#include "Views/Kit/LiftedView.h"

LiftedView::LiftedView() {
    signal_map().connect(sigc::mem_fun(*this, &LiftedView::join));
    signal_unmap().connect(sigc::mem_fun(*this, &LiftedView::leave));
}

LiftedView::~LiftedView() {
    leave();
}

void LiftedView::join() {
    // Overwriting m_layer while still joined would leave the old layer holding this view.
    leave();
    for (Gtk::Widget* above = get_parent(); above; above = above->get_parent())
        if (auto* layer = dynamic_cast<LiftingLayer*>(above)) {
            m_layer = layer;
            layer->lift(*this);
            break;
        }
    redraw();
}

void LiftedView::leave() {
    if (!m_layer)
        return;
    m_layer->drop(*this);
    m_layer->redrawLifted();
    m_layer = nullptr;
}

void LiftedView::redraw() {
    if (m_layer && m_layer->lifts())
        m_layer->redrawLifted();
    else
        queue_draw();
}

void LiftedView::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    // Drawing here as well would show the view twice.
    if (!m_layer || !m_layer->lifts())
        drawLifted(snapshot);
}
