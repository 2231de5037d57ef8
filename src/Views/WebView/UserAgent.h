#pragma once

#include <string>

// The engine's own user agent, as a web view with untouched settings sends it.
const std::string& engineDefaultUserAgent();

// The user agent a new web view starts with, while the setting is on: what the custom text sends
// (the default desktop agent for one that cannot be sent); otherwise, or for an empty text, the
// engine's agent followed by the application name.
std::string configuredUserAgent(bool customUserAgentEnabled, const std::string& globalCustomUserAgent);
