#pragma once

#include <string>

namespace Gtk {
class Window;
}

// What the title strip may do to the main window, behind an interface so its decisions can be
// tested on a fake.
class WindowOperations {
public:
    virtual ~WindowOperations() = default;
    virtual bool isFullScreen() const = 0;
    virtual bool isMaximized() const = 0;
    virtual void leaveFullScreen() = 0;
    // Maximises a standard window, restores a maximised one.
    virtual void toggleMaximized() = 0;
    virtual void minimize() = 0;
    // The desktop's title-bar double-click setting ("toggle-maximize", "minimize", ...).
    virtual std::string titlebarDoubleClickSetting() const = 0;
};

class GtkWindowOperations final : public WindowOperations {
public:
    explicit GtkWindowOperations(Gtk::Window& window) : m_window(window) {}

    bool isFullScreen() const override;
    bool isMaximized() const override;
    void leaveFullScreen() override;
    void toggleMaximized() override;
    void minimize() override;
    std::string titlebarDoubleClickSetting() const override;

private:
    Gtk::Window& m_window;
};

namespace TitleBar {
// A double-click on the title strip: leaves full screen, else restores a maximised window, else
// follows the desktop setting: "minimize" minimises, "none" does nothing, anything else
// (an absent value too) maximises.
void doubleClick(WindowOperations& window);
// A double-click on the window's background: maximises or restores, except in full screen.
void zoomDoubleClick(WindowOperations& window);
} // namespace TitleBar
