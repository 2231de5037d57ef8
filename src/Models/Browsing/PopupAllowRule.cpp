#include "Models/Browsing/PopupAllowRule.h"

std::optional<Url> popupAddressToAllow(const PopupRequest& request) {
    const std::string& scheme = request.url.scheme();
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    return request.url;
}
