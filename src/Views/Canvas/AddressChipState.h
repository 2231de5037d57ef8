#pragma once

#include "Platform/Url.h"

#include <optional>
#include <string>

// What the tab strip's address chip shows for the active tab's address.
struct AddressChipState {
    inline static const std::string placeholder = "Search or enter URL";

    // A closed lock for https, an open one otherwise (no address, no scheme, any other scheme).
    bool secure = false;
    // The host, or the placeholder when there is no address or it has no host.
    std::string text = placeholder;

    bool operator==(const AddressChipState&) const = default;
};

AddressChipState addressChipState(const std::optional<Url>& url);
