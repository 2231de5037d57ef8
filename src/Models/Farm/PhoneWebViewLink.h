#pragma once

#include "Models/Browsing/UserContentSource.h"
#include "Platform/Url.h"

#include <vector>

// What a phone may ask of the web view that shows it. The web view owns the link object; the
// phone holds it weakly, so the link empties when the phone's frame leaves the screen.
class PhoneWebViewLink {
public:
    virtual ~PhoneWebViewLink() = default;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void reload() = 0;
    // Loads with the default cache policy; the load is stopped after the time-out.
    virtual void load(const Url& url, double timeoutSeconds) = 0;
    // Replaces every script of the web view with these, for the pages it loads from now on.
    virtual void replaceScripts(const std::vector<UserScript>& scripts) = 0;
};
