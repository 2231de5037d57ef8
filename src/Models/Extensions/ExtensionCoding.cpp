/*
 * Converts extensions to and from JSON, both as a list and as a single package file. The list and
 * package functions share encode and decode, so a field added to one must be added to the other.
 * Reading a package runs from file checks through parsing to decode, and the package functions
 * turn JSON exceptions into a PackageError with a message.
 */
#include "Models/Extensions/ExtensionCoding.h"

#include "Platform/Files.h"

#include <filesystem>

namespace ExtensionCoding {
using Json::Value;

Value encode(const MivoExtension& extension) {
    Value object{{"id", extension.id},
                 {"name", extension.name},
                 {"version", extension.version},
                 {"author", extension.author},
                 {"tagline", extension.tagline},
                 {"icon", extension.icon},
                 {"accentHex", extension.accentHex},
                 {"runAt", runAtText(extension.runAt)},
                 {"isEnabled", extension.isEnabled}};
    // Unset optional fields are left out rather than written as null, which keeps an unset
    // isPinned distinct from false.
    if (extension.js)
        object["js"] = *extension.js;
    if (extension.css)
        object["css"] = *extension.css;
    if (extension.popupHTML)
        object["popupHTML"] = *extension.popupHTML;
    if (extension.isPinned)
        object["isPinned"] = *extension.isPinned;
    return object;
}

// Throws when the value does not fit, so callers must catch; decodePackage does so itself.
MivoExtension decode(const Value& value) {
    Json::requireObject(value);
    MivoExtension extension;
    extension.id = Json::requireString(value, "id");
    extension.name = Json::requireString(value, "name");
    extension.version = Json::requireString(value, "version");
    extension.author = Json::requireString(value, "author");
    extension.tagline = Json::requireString(value, "tagline");
    extension.icon = Json::requireString(value, "icon");
    extension.accentHex = Json::requireString(value, "accentHex");
    extension.js = Json::optionalString(value, "js");
    extension.css = Json::optionalString(value, "css");
    extension.popupHTML = Json::optionalString(value, "popupHTML");
    auto runAt = runAtFromText(Json::requireString(value, "runAt"));
    // The value was already read as a string above, so get cannot fail while the message is built.
    if (!runAt)
        throw Json::JsonError("unknown runAt value \"" + value["runAt"].get<std::string>() + "\"");
    extension.runAt = *runAt;
    extension.isEnabled = Json::requireBool(value, "isEnabled");
    extension.isPinned = Json::optionalBool(value, "isPinned");
    return extension;
}

std::optional<std::string> encodeList(const std::vector<MivoExtension>& list) {
    return Json::encodeArray(list, encode);
}

std::optional<std::vector<MivoExtension>> decodeList(const std::string& text) {
    return Json::decodeArray(text, decode);
}

PackageResult decodePackage(const std::string& text) {
    auto value = Json::parse(text);
    if (!value)
        return PackageError{"The file is not valid JSON."};
    // Checked apart from decode so that an array, such as an exported list, gets a message saying
    // what a package is.
    if (!value->is_object())
        return PackageError{"The file does not hold one extension: a package is a single JSON object."};
    try {
        return decode(*value);
    } catch (const Json::JsonError& error) {
        // A JsonError's text is shown as the reason; the library's own exceptions get a general
        // message instead.
        return PackageError{std::string("The file is not an extension package: ") + error.what() + "."};
    } catch (const nlohmann::json::exception&) {
        return PackageError{"The file is not an extension package."};
    }
}

PackageResult readPackageFile(const std::string& path) {
    std::error_code failure;
    // Status follows symbolic links, so a link to a regular file is accepted. Directories, pipes
    // and devices are turned away before the read, which could block or never end on some of them.
    // A missing file passes on, and the read below reports it.
    auto status = std::filesystem::status(path, failure);
    if (!failure && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return PackageError{"The file could not be read: it is not a regular file."};
    // Checked before the read so that a huge file is never loaded; a file of exactly the limit is
    // still accepted.
    if (Files::size(path) > maxPackageBytes)
        return PackageError{"The file is too large to be an extension package (more than 4 MiB)."};
    std::string error;
    auto text = Files::read(path, &error);
    if (!text)
        return PackageError{"The file could not be read: " + error};
    return decodePackage(*text);
}

std::optional<std::string> encodePackage(const MivoExtension& extension) {
    return Json::write(encode(extension));
}

} // namespace ExtensionCoding
