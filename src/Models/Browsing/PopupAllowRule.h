#pragma once

#include "Models/Browsing/PopupRequest.h"
#include "Platform/Url.h"

#include <optional>

// What Allow on a pop-up banner loads into the tab: the request's address when the tab may load
// it in place of a new window (a web page, see InPlaceLoadRule); anything else loads nothing, as
// Block does. The load still passes the tab's navigation policy, HTTPS-only included.
std::optional<Url> popupAddressToAllow(const PopupRequest& request);
