#pragma once

#include "Platform/LifeToken.h"
#include "Platform/Url.h"

#include <sigc++/sigc++.h>
#include <webkit/webkit.h>

#include <memory>
#include <string>

class BrowserWebViewCoordinator;
class HistoryManager;
class PasswordVault;

// The browser's side of a tab's page scripts: the logins and theme colours its pages post to the
// bridges, and the work after each page has loaded (a history entry, autofill of a saved login).
class PageBridges : public sigc::trackable {
public:
    PageBridges(BrowserWebViewCoordinator& coordinator, HistoryManager& history, PasswordVault& vault);
    PageBridges(const PageBridges&) = delete;
    PageBridges& operator=(const PageBridges&) = delete;

    // Autofill is offered only where the login cannot be read off the network on its way.
    static bool acceptsAutofill(const Url& url);

private:
    void received(const std::string& bridge, JSCValue* body);
    void capturedLogin(JSCValue* body);
    void themeColor(JSCValue* body);
    void pageFinished(const Url& url, const std::string& title);
    void pageKept();
    void afterLoad(const Url& url, const std::string& title);

    BrowserWebViewCoordinator& m_coordinator;
    HistoryManager& m_history;
    PasswordVault& m_vault;
    LifeToken m_life;
};
