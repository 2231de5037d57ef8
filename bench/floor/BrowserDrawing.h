#pragma once

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cstdlib>

// How the browser draws where the display's GL runs on the processor, as under the benchmarks'
// virtual display, for the floors that draw as it does.
namespace BrowserDrawing {
// The window with the toolkit's processor renderer, and the engine painting its tiles on the
// processor. Before the toolkit and the engine start.
inline void useForProcess() {
    setenv("GSK_RENDERER", "cairo", 1);
    setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", 1);
}

// A page drawn without GL until the window first draws it, and through GL from then on, as a
// tab's web view; a view that is never shown (one at opacity 0) never switches.
inline void useForView(WebKitWebView* view, bool shown) {
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    if (!shown)
        return;
    // The first frame of the view's window draws it.
    gtk_widget_add_tick_callback(
        GTK_WIDGET(view),
        [](GtkWidget* widget, GdkFrameClock*, gpointer) -> gboolean {
            webkit_settings_set_hardware_acceleration_policy(
                webkit_web_view_get_settings(WEBKIT_WEB_VIEW(widget)),
                WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
            return G_SOURCE_REMOVE;
        },
        nullptr, nullptr);
}
} // namespace BrowserDrawing
