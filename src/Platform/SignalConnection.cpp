/*
 * Holds one signal connection as a weak reference plus a handler id, where a nonzero id marks a
 * connected handler. Moving hands both over and empties the source, and reset() is the one place
 * that disconnects.
 */
#include "Platform/SignalConnection.h"

SignalConnection::SignalConnection(gpointer instance, const char* signal, GCallback handler, gpointer data) {
    g_weak_ref_init(&m_instance, instance);
    m_id = g_signal_connect(instance, signal, handler, data);
}

SignalConnection::SignalConnection(SignalConnection&& other) noexcept {
    *this = std::move(other);
}

SignalConnection& SignalConnection::operator=(SignalConnection&& other) noexcept {
    if (this == &other)
        return *this;
    reset();
    // GLib tracks a GWeakRef by its address, so the members cannot simply be copied; a short-lived
    // strong reference sets up a new one here.
    GObject* instance = static_cast<GObject*>(g_weak_ref_get(&other.m_instance));
    g_weak_ref_init(&m_instance, instance);
    if (instance)
        g_object_unref(instance);
    m_id = std::exchange(other.m_id, 0);
    // The id is already 0, so this clears the weak reference without disconnecting.
    other.reset();
    return *this;
}

void SignalConnection::reset() {
    if (m_id != 0)
        if (auto* instance = static_cast<GObject*>(g_weak_ref_get(&m_instance))) {
            g_signal_handler_disconnect(instance, m_id);
            g_object_unref(instance);
        }
    m_id = 0;
    g_weak_ref_clear(&m_instance);
    g_weak_ref_init(&m_instance, nullptr);
}

GObjectPtr<GObject> SignalConnection::instance() const {
    if (m_id == 0)
        return {};
    return GObjectPtr<GObject>::adopt(
        static_cast<GObject*>(g_weak_ref_get(const_cast<GWeakRef*>(&m_instance))));
}
