/*
 * Keeps the build's address macro in one lasting string.
 */
#include "Views/Sidebar/StorePage.h"

const std::string& storePageAddress() {
    static const std::string address = MIVO_STORE_PAGE;
    return address;
}
