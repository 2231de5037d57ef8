/*
 * Turns GLib's microseconds since the Unix epoch into seconds since the reference date:
 * 978307201500000 gives 1.5.
 */
#include "Platform/Clock.h"

#include <glib.h>

namespace {
class SystemClock final : public Clock {
public:
    Date now() const override {
        return static_cast<double>(g_get_real_time()) / 1e6 - kReferenceDateUnixSeconds;
    }
};
} // namespace

const Clock& Clock::system() {
    static const SystemClock clock;
    return clock;
}
