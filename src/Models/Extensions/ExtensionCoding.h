#pragma once

#include "Models/Extensions/MivoExtension.h"
#include "Platform/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The JSON form of extension records, of stored extension lists and of package files.
namespace ExtensionCoding {

Json::Value encode(const MivoExtension& extension);
// Throws Json::JsonError, whose text says what is wrong, when the value is not a record.
MivoExtension decode(const Json::Value& value);

std::optional<std::string> encodeList(const std::vector<MivoExtension>& list);
// All or nothing: none when any element is not a record.
std::optional<std::vector<MivoExtension>> decodeList(const std::string& text);

// A package holds exactly one record as a JSON object. The error text is shown to the user.
struct PackageError {
    std::string description;
};
using PackageResult = std::variant<MivoExtension, PackageError>;
PackageResult decodePackage(const std::string& text);
// The largest package read; a bigger file, or one that is not a regular file (a pipe, a device, a
// folder), is refused before it is opened, so reading never blocks or fills memory.
inline constexpr std::int64_t maxPackageBytes = 4 * 1024 * 1024;
PackageResult readPackageFile(const std::string& path);
// The text of a package holding the record.
std::optional<std::string> encodePackage(const MivoExtension& extension);

} // namespace ExtensionCoding
