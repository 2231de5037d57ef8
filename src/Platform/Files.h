#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Whole files and their sizes.
namespace Files {

// The size in bytes; -1 when there is no such file.
std::int64_t size(const std::string& path);
// The whole file; none when it cannot be read, and then the reason in `error` when given.
std::optional<std::string> read(const std::string& path, std::string* error = nullptr);
// Moves the file to the path, replacing a file there; a rename within one file system, else a
// copy. False when it could not be moved (the file then stays where it was).
bool move(const std::string& from, const std::string& to);

} // namespace Files
