#pragma once

#include <array>
#include <optional>
#include <string_view>

// How the spaces sidebar is placed; view state of the main window, never stored.
enum class SidebarMode { expanded, compact, overlay };

namespace SidebarModes {
// In the order the sidebar's mode menu lists them.
inline constexpr std::array all{SidebarMode::expanded, SidebarMode::compact, SidebarMode::overlay};

std::string_view rawValue(SidebarMode mode);
// Only the exact raw texts ("Expanded", "Compact", "Overlay") make a mode.
std::optional<SidebarMode> fromRawValue(std::string_view text);
// The sidebar's width in points: docked 236 or 54, floating 260.
double width(SidebarMode mode);
// The symbol that stands for the mode, in the mode menu and on the strip's sidebar toggle.
const char* symbol(SidebarMode mode);
} // namespace SidebarModes
