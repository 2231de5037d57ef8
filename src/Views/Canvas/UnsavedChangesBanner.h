#pragma once

#include "Views/Kit/BannerChrome.h"

// Tells that changes are no longer being stored (a stored list could not be written, as on a
// full disk): they are lost at the next start unless a later write stores them. It has no buttons;
// its canvas shows it while any list is unsaved.
class UnsavedChangesBanner : public BannerChrome {
public:
    UnsavedChangesBanner();
};
