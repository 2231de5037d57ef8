/*
 * Maps each sidebar mode to its text, width and symbol, and text back to a mode.
 */
#include "Views/State/SidebarMode.h"

namespace SidebarModes {

std::string_view rawValue(SidebarMode mode) {
    switch (mode) {
    case SidebarMode::expanded:
        return "Expanded";
    case SidebarMode::compact:
        return "Compact";
    case SidebarMode::overlay:
        return "Overlay";
    }
    // Reached only by a value outside the enum, which counts as expanded, as in the switches
    // below.
    return "Expanded";
}

std::optional<SidebarMode> fromRawValue(std::string_view text) {
    // Searching through rawValue keeps each text in one place; a mode left out of the list could
    // not be parsed.
    for (SidebarMode mode : all)
        if (rawValue(mode) == text)
            return mode;
    return std::nullopt;
}

double width(SidebarMode mode) {
    switch (mode) {
    case SidebarMode::expanded:
        return 236;
    case SidebarMode::compact:
        return 54;
    case SidebarMode::overlay:
        return 260;
    }
    return 236;
}

const char* symbol(SidebarMode mode) {
    switch (mode) {
    case SidebarMode::expanded:
        return "sidebar.left";
    case SidebarMode::compact:
        return "square.grid.2x2";
    case SidebarMode::overlay:
        return "rectangle.on.rectangle";
    }
    return "sidebar.left";
}

} // namespace SidebarModes
