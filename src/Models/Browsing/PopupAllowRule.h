#pragma once

#include "Models/Browsing/PopupRequest.h"
#include "Platform/Url.h"

#include <optional>

// What Allow on a pop-up banner loads into the tab: the request's address when it is a web page
// (http or https). Any other scheme (javascript:, file:, data:, blob:) would run or open
// something in the tab's page with the user's consent borrowed for it, so it loads nothing, as
// Block does. The load still passes the tab's navigation policy, HTTPS-only included.
std::optional<Url> popupAddressToAllow(const PopupRequest& request);
