#pragma once

#include <optional>
#include <string>

// Makes the compiled files reachable under /org/mivo/browser/, for the toolkit too (icons);
// resourceText does it itself.
void registerResources();

// Files compiled into the program from resources/, by their path there ("scripts/x.js").
std::optional<std::string> resourceText(const std::string& path);
