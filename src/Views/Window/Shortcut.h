#pragma once

#include <gdk/gdk.h>

#include <optional>

// The main window's shortcuts: each is Ctrl and a key, like the desktop's own application shortcuts.
enum class Shortcut { refresh, newTab, closeTab, commandBar, back, forward, toggleSidebar };

// The shortcut a key press makes, if any: Ctrl must be held; the key's character, lower-cased,
// is compared whole; "s" needs Shift too. No other modifier is looked at, and repeats match
// like first presses.
std::optional<Shortcut> matchShortcut(guint keyval, GdkModifierType state);
