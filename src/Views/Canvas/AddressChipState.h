#pragma once

#include "Platform/Url.h"

#include <optional>
#include <string>

// What the tab strip's address chip shows for the active tab's address.
struct AddressChipState {
    inline static const std::string placeholder = "Search or enter URL";

    // A closed lock while the page shown came over https and the address is an https one; an open
    // one otherwise (no page yet, a refused address, no scheme, any other scheme).
    bool secure = false;
    // The host, or the placeholder when there is no address or it has no host.
    std::string text = placeholder;

    bool operator==(const AddressChipState&) const = default;
};

AddressChipState addressChipState(const std::optional<Url>& url, bool hasSecurePage);
