/*
 * Derives the chip's lock and text from an address, starting from the defaults.
 */
#include "Views/Canvas/AddressChipState.h"

AddressChipState addressChipState(const std::optional<Url>& url) {
    AddressChipState state;
    if (!url)
        return state;
    state.secure = url->scheme() == "https";
    if (url->hasHost())
        state.text = url->host();
    return state;
}
