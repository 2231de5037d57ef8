#pragma once

#include <optional>
#include <string>

// Files compiled into the program from resources/, by their path there ("scripts/x.js").
std::optional<std::string> resourceText(const std::string& path);
