#pragma once

#include <glib.h>

#include <memory>
#include <string>

// Owning pointers for the plain GLib values the browser receives: text, errors and byte buffers.
// GObjects have GObjectPtr beside them.
namespace GOwnedDetail {
template <auto Free> struct Deleter {
    template <typename T> void operator()(T* value) const { Free(value); }
};
} // namespace GOwnedDetail

template <typename T, auto Free> using GOwned = std::unique_ptr<T, GOwnedDetail::Deleter<Free>>;

// Text allocated by GLib (g_free).
using GCharPtr = GOwned<gchar, g_free>;
using GErrorPtr = GOwned<GError, g_error_free>;
using GBytesPtr = GOwned<GBytes, g_bytes_unref>;

// The text as a string; empty for null. Takes the text over.
inline std::string takeText(gchar* text) {
    GCharPtr owned(text);
    return owned ? std::string(owned.get()) : std::string();
}

// The buffer's bytes as a string; empty for null. Takes the buffer over.
inline std::string takeBytes(GBytes* bytes) {
    GBytesPtr owned(bytes);
    if (!owned)
        return {};
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(owned.get(), &size));
    return data ? std::string(data, size) : std::string();
}

// Receives a GError from a call that reports one through a GError** argument.
class GErrorOut {
public:
    GErrorOut() = default;
    ~GErrorOut() { g_clear_error(&m_error); }
    GErrorOut(const GErrorOut&) = delete;
    GErrorOut& operator=(const GErrorOut&) = delete;

    // The argument to pass.
    GError** out() { return &m_error; }
    explicit operator bool() const { return m_error != nullptr; }
    const GError* get() const { return m_error; }
    // The error's message, or the fallback when there is none.
    std::string message(const char* fallback = "unknown error") const {
        return m_error && m_error->message ? m_error->message : fallback;
    }

private:
    GError* m_error = nullptr;
};
