/*
 * Reads one replaceable time source shared by the whole program, falling back to the given clock.
 */
#include "Views/Kit/FrameTime.h"

#include <utility>

namespace {
// Built on first use, and empty until `setSource` fills it.
FrameTime::Source& source() {
    static FrameTime::Source replacement;
    return replacement;
}
} // namespace

gint64 FrameTime::now(const Glib::RefPtr<Gdk::FrameClock>& clock) {
    if (source())
        return source()();
    return clock ? clock->get_frame_time() : 0;
}

void FrameTime::setSource(Source replacement) {
    source() = std::move(replacement);
}
