#pragma once

#include <webkit/webkit.h>

// Sets how a web view draws until it is shown: through GL, except where the display's GL is drawn
// by the processor. There the GL path draws and composites each page with shaders run on the
// processor: it costs each web process tens of megabytes a page, also for a page at opacity 0,
// and keeps it busier than drawing the page directly. Phones, popups and the warm-up view draw
// pages on a background of their own and keep this; a tab's web view keeps it until it is first
// shown.
void applyDrawingPolicy(WebKitSettings* settings);

// Whether a web view draws through GL.
bool drawsThroughGL(WebKitSettings* settings);

// Sets how a tab's web view draws once it is shown: through GL on every display, from then on,
// also while it is hidden again. Drawn directly, this engine lays each repainted part of a
// transparent page over what was drawn there before (WebKit bug 319864), so a page without a
// background of its own would keep showing what an earlier page, or an earlier state of the same
// page, drew there; a tab nobody has seen shows none of that. A running view takes the change
// well only once a page of its own has shown: switched before, the engine may never show the
// pages it loads afterwards. A tab shown before then draws directly until a page of its own
// commits (BrowserWebView).
void applyShownDrawingPolicy(WebKitSettings* settings);
