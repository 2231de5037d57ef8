#pragma once

namespace Gtk {
class Widget;
class Window;
} // namespace Gtk

// A window showing one tab's web view of many, as the browser's canvas does: every view stays
// mapped and running, the hidden ones transparent and out of reach of the pointer.
class TabWindow {
public:
    TabWindow();
    ~TabWindow();
    TabWindow(const TabWindow&) = delete;
    TabWindow& operator=(const TabWindow&) = delete;

    // The first view added is the one shown.
    void add(Gtk::Widget& view);

private:
    Gtk::Window* m_window;
    int m_count = 0;
};
