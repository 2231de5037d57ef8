#pragma once

#include "Models/Browsing/PopupRequest.h"
#include "Views/Kit/BannerChrome.h"

#include <sigc++/sigc++.h>

// Tells that the active tab's page wants a pop-up and offers Block and Allow. What those mean is
// its owner's: the banner only reports the click.
class PopupBanner : public BannerChrome {
public:
    explicit PopupBanner(const PopupRequest& popup);

    sigc::signal<void()> allowed;
    sigc::signal<void()> blocked;
};
