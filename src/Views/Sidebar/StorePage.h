#pragma once

#include <string>

// The extension store page the sidebar's Store Automation button opens: a build setting.
inline const std::string kStorePageAddress = MIVO_STORE_PAGE;
