#pragma once

#include <webkit/webkit.h>

// Sets how a bare web view (a phone, a popup, the warm-up view) draws: through GL, except where
// the display's GL is drawn by the processor. There the GL path draws and composites each page
// with shaders run on the processor: it costs each web process tens of megabytes and keeps it
// busier than drawing the page directly. These views draw pages on a background of their own.
void applyDrawingPolicy(WebKitSettings* settings);

// Sets how a tab's web view draws: through GL on every display. Drawn directly, this engine lays
// each repainted part of a transparent page over what was drawn there before (WebKit bug 319864),
// so a page without a background of its own would keep showing what an earlier page, or an
// earlier state of the same page, drew there. The policy is set once, before the view is made:
// switched on a view that already runs, the engine may never show what the view draws.
void applyTabDrawingPolicy(WebKitSettings* settings);
