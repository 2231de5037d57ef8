#include "Views/Window/Shortcut.h"

std::optional<Shortcut> matchShortcut(guint keyval, GdkModifierType state) {
    if (!(state & GDK_CONTROL_MASK))
        return std::nullopt;
    // The keyval already carries Shift's level ("{" for Shift+[ on a US layout), as the key's
    // characters would; keys that produce no character compare as the empty text.
    gunichar character = gdk_keyval_to_unicode(gdk_keyval_to_lower(keyval));
    switch (character) {
    case 'r':
        return Shortcut::refresh;
    case 't':
        return Shortcut::newTab;
    case 'w':
        return Shortcut::closeTab;
    case 'l':
        return Shortcut::commandBar;
    case '[':
        return Shortcut::back;
    case ']':
        return Shortcut::forward;
    case 's':
        if (state & GDK_SHIFT_MASK)
            return Shortcut::toggleSidebar;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
