/*
 * Compares the parsed scheme with two permitted names, refusing the rest.
 */
#include "Models/Browsing/InPlaceLoadRule.h"

bool loadsInPlaceOfANewWindow(const Url& address) {
    return address.scheme() == "http" || address.scheme() == "https";
}
