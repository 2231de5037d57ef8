#include "Views/WebView/NavigationPolicy.h"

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
            if (request.isRedirect && m_upgradedInChain.count(*request.address)) {
                // The https form led straight back here: upgrading again would never end.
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
    if (!request.hasTargetFrame)
        return {false, request.address};
    return {true, std::nullopt};
}

ResponseDecision decideResponse(bool isHttpResponse, const std::string& contentType,
                                const std::string& contentDisposition, bool canShowMimeType) {
    if (isHttpResponse) {
        std::string disposition = contentDisposition;
        std::transform(disposition.begin(), disposition.end(), disposition.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (disposition.find("attachment") != std::string::npos)
            return ResponseDecision::download;
        static const std::array<const char*, 7> fileTypes = {
            "application/octet-stream", "application/zip",  "application/pdf", "application/x-dmg",
            "application/x-tar",        "application/gzip", "application/x-7z"};
        for (const char* type : fileTypes)
            if (contentType.find(type) != std::string::npos)
                return ResponseDecision::download;
    }
    return canShowMimeType ? ResponseDecision::allow : ResponseDecision::download;
}
