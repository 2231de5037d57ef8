#pragma once

#include <string>

// The extension store page the sidebar's Store Automation button opens: a build setting.
const std::string& storePageAddress();
