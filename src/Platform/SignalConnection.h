#pragma once

#include "Platform/GObjectPtr.h"

#include <glib-object.h>

#include <utility>

// One handler of a GObject signal, cut when the connection is destroyed or reset. The instance
// is watched weakly: a connection that outlives its instance cuts nothing.
class SignalConnection {
public:
    SignalConnection() = default;
    // Connects the handler with its data, which must stay valid while the connection lives.
    SignalConnection(gpointer instance, const char* signal, GCallback handler, gpointer data);
    ~SignalConnection() { reset(); }
    SignalConnection(SignalConnection&& other) noexcept;
    SignalConnection& operator=(SignalConnection&& other) noexcept;
    SignalConnection(const SignalConnection&) = delete;
    SignalConnection& operator=(const SignalConnection&) = delete;

    void reset();
    explicit operator bool() const { return m_id != 0; }
    // The instance, while it lives and the handler is connected.
    GObjectPtr<GObject> instance() const;

private:
    GWeakRef m_instance{};
    gulong m_id = 0;
};
