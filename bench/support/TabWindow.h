#pragma once

#include <webkit/webkit.h>

#include <functional>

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

// Calls done once every watched view has finished loading the address.
class LoadWatch {
public:
    LoadWatch(const char* address, std::function<void()> done);
    void watch(WebKitWebView* view);

private:
    static void onLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    const char* m_address;
    std::function<void()> m_done;
    int m_watched = 0;
    int m_finished = 0;
};

// Tells the measuring process on standard output that every page has loaded.
void reportReady();
