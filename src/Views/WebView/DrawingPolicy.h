#pragma once

#include <webkit/webkit.h>

// Sets how a tab's web view draws until it is first drawn on screen: through GL, except where
// the display's GL is drawn by the processor. There the GL path draws and composites each page
// with shaders run on the processor: it costs each web process tens of megabytes and keeps it
// busier than drawing the page directly, and it shows the same page.
void applyDrawingPolicy(WebKitSettings* settings);

// Sets how a web view draws once it is drawn on screen: through GL. Drawn directly, this engine
// lays each repainted part of a transparent page over what was drawn there before (WebKit bug
// 319864), so a page without a background of its own keeps showing what an earlier page, or an
// earlier state of the same page, drew there. The web view keeps drawing through GL from then on,
// also while it is hidden.
void applyShownDrawingPolicy(WebKitSettings* settings);
