#pragma once

#include <glib-object.h>

#include <utility>

// Owning pointer to a GObject: one reference, released on destruction.
template <typename T> class GObjectPtr {
public:
    GObjectPtr() = default;
    // Takes over a reference the caller already owns (the usual result of a *_new call).
    static GObjectPtr adopt(T* object) {
        GObjectPtr p;
        p.m_object = object;
        return p;
    }
    // Adds a reference of its own.
    static GObjectPtr retain(T* object) {
        GObjectPtr p;
        p.m_object = object ? static_cast<T*>(g_object_ref(object)) : nullptr;
        return p;
    }
    GObjectPtr(const GObjectPtr& other) : m_object(other.m_object) {
        if (m_object)
            g_object_ref(m_object);
    }
    GObjectPtr(GObjectPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    GObjectPtr& operator=(GObjectPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~GObjectPtr() { reset(); }

    void reset() {
        if (auto* object = std::exchange(m_object, nullptr))
            g_object_unref(object);
    }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const GObjectPtr& other) const { return m_object == other.m_object; }

private:
    T* m_object = nullptr;
};
