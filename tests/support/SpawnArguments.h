#pragma once

#include <string>
#include <utility>
#include <vector>

// What a program started from a test or a benchmark gets: its environment and the arrays the
// spawn calls take.

// The process's environment with the given variables set.
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& set);
// The words as an argument or environment array, ended by a null; it points into the words.
std::vector<char*> pointers(std::vector<std::string>& words);
