#pragma once

// Starts GTK once per test process, so the real web engine can make web views under the
// virtual display.
void ensureGtk();

#include <optional>
#include <string>

typedef struct _WebKitWebView WebKitWebView;

// Runs script in the page's main frame and returns its result as text; none on an error.
std::optional<std::string> evaluateScript(WebKitWebView* view, const std::string& script,
                                          double timeoutSeconds = 30);

// Whether the page goes through two of its rendering updates (animation frames) from now on.
bool waitForPageUpdates(WebKitWebView* view, double timeoutSeconds = 30);
