/*
 * Starts from the default state and overwrites only what the address supplies, so a missing
 * address returns the defaults.
 */
#include "Views/Canvas/AddressChipState.h"

AddressChipState addressChipState(const std::optional<Url>& url, bool hasSecurePage) {
    AddressChipState state;
    if (!url)
        return state;
    state.secure = hasSecurePage && url->scheme() == "https";
    if (url->hasHost())
        state.text = url->host();
    return state;
}
