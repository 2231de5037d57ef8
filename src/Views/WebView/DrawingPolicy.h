#pragma once

#include <webkit/webkit.h>

// How every web view of the browser draws: through GL, except where the display's GL is drawn by
// the processor. There the GL path draws and composites each page with shaders run on the
// processor: it costs each web process tens of megabytes and keeps it busier than drawing the
// page directly, and it shows the same page.
WebKitHardwareAccelerationPolicy drawingPolicy();

// Sets the policy on settings a web view is made with, or on an existing view's own settings.
void applyDrawingPolicy(WebKitSettings* settings);
