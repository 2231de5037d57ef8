#include "Views/Kit/TickCallback.h"

TickCallback::TickCallback(Gtk::Widget& widget) : m_widget(widget) {
    m_destroy = widget.signal_destroy().connect(sigc::mem_fun(*this, &TickCallback::widgetDestroyed));
}

TickCallback::~TickCallback() {
    stop();
    m_destroy.disconnect();
}

void TickCallback::start(Step step) {
    stop();
    if (!m_destroy.connected())
        return;
    m_step = std::move(step);
    m_id = m_widget.add_tick_callback(sigc::mem_fun(*this, &TickCallback::tick));
}

void TickCallback::stop() {
    if (m_id)
        m_widget.remove_tick_callback(m_id);
    m_id = 0;
}

bool TickCallback::tick(const Glib::RefPtr<Gdk::FrameClock>& clock) {
    // The step may stop or replace itself: the copy runs to its end, and a callback replaced
    // meanwhile is not the one that is running.
    guint running = m_id;
    Step step = m_step;
    bool again = step(clock);
    if (m_id != running)
        return false;
    if (!again)
        m_id = 0; // the toolkit removes the callback when it returns false
    return again;
}

void TickCallback::widgetDestroyed() {
    stop();
    m_destroy.disconnect();
}
