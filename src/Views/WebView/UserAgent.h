#pragma once

#include <string>

// The engine's own user agent, as a web view with untouched settings sends it.
const std::string& engineDefaultUserAgent();

// The user agent a new web view starts with: the custom text without its control characters,
// when the setting is on and that is not empty; otherwise the engine's agent followed by the application
// name.
std::string configuredUserAgent(bool customUserAgentEnabled, const std::string& globalCustomUserAgent);
