#pragma once

#include <sigc++/sigc++.h>

#include <string_view>

// The application's notices between views that do not know each other. Made once by the
// application and handed down; observers connect as trackables (every widget is one), so their
// connections end with them.
class NotificationCenter {
public:
    inline static constexpr std::string_view openCommandBarName = "mivoOpenCommandBar";

    // Every mounted browsing canvas opens its command bar, hidden ones included.
    void postOpenCommandBar() { openCommandBar.emit(); }
    sigc::signal<void()> openCommandBar;
};
