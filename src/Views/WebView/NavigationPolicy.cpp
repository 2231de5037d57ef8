#include "Views/WebView/NavigationPolicy.h"

#include "Models/Browsing/InPlaceLoadRule.h"
#include "Platform/Url.h"

#include <algorithm>
#include <array>
#include <cctype>

NavigationActionDecision NavigationActionPolicy::decide(const NavigationActionRequest& request) {
    const bool isAwaitedUpgrade = request.address && m_awaitedUpgrade == request.address;
    if (isAwaitedUpgrade)
        m_awaitedUpgrade.reset();
    else if (!request.isRedirect)
        m_upgradedInChain.clear();

    if (request.address && request.httpsOnlyMode) {
        auto url = Url::parse(*request.address);
        if (url && url->scheme() == "http") {
            // An upgrade is a fresh GET: a form's body would be lost, or sent in the clear if let
            // through. The page stays.
            if (request.method != "GET")
                return {false, std::nullopt};
            if (request.isRedirect && (m_upgradedInChain.count(*request.address) ||
                                       m_upgradedInChain.size() >= maxUpgradesPerChain)) {
                // The https form led back here, or on to ever new http addresses: upgrading again
                // would never end.
                m_upgradedInChain.clear();
                m_awaitedUpgrade.reset();
                return {false, std::nullopt};
            }
            Url secure = url->withScheme("https");
            if (secure.scheme() == "https") {
                m_upgradedInChain.insert(*request.address);
                m_awaitedUpgrade = secure.string();
                return {false, secure.string()};
            }
        }
    }
    if (!request.hasTargetFrame) {
        // Loaded in place of the window the page asked for, so only where a tab may load that.
        auto url = request.address ? Url::parse(*request.address) : std::nullopt;
        if (!url || !loadsInPlaceOfANewWindow(*url))
            return {false, std::nullopt};
        return {false, request.address};
    }
    return {true, std::nullopt};
}
