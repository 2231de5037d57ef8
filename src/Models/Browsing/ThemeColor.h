#pragma once

#include "Models/Browsing/RgbaColor.h"

#include <optional>
#include <string>

// Reads a page's theme colour: "#rgb", "#rrggbb" or an "rgb(...)"/"rgba(...)" text. Colours too
// dark or too light to tint the browser give none, and so does any other form.
std::optional<RgbaColor> parseColor(const std::string& text);
