/*
 * Passes the request's address on unchanged when loadsInPlaceOfANewWindow accepts its scheme.
 */
#include "Models/Browsing/PopupAllowRule.h"

#include "Models/Browsing/InPlaceLoadRule.h"

std::optional<Url> popupAddressToAllow(const PopupRequest& request) {
    if (!loadsInPlaceOfANewWindow(request.url))
        return std::nullopt;
    return request.url;
}
