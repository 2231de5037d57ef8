#pragma once

#include <webkit/webkit.h>

// Sets how a tab's web view draws: through GL, except where the display's GL is drawn by the
// processor. There the GL path draws and composites each page with shaders run on the
// processor: it costs each web process tens of megabytes and keeps it busier than drawing the
// page directly, and it shows the same page.
void applyDrawingPolicy(WebKitSettings* settings);
