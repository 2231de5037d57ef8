#include "Views/Kit/MotionScope.h"

namespace {
// Views live on the main thread alone, so one value serves.
std::optional<Motion> current;
} // namespace

void withMotion(Motion motion, const std::function<void()>& change) {
    auto outer = current;
    current = motion;
    // Put back however the change ends.
    struct Restore {
        std::optional<Motion> outer;
        ~Restore() { current = outer; }
    } restore{outer};
    change();
}

std::optional<Motion> currentMotion() {
    return current;
}
