/*
 * Reads through GLib and takes sizes from stat, turning failures into return values so callers
 * need no exception handling.
 */
#include "Platform/Files.h"

#include "Platform/GOwned.h"

#include <sys/stat.h>

namespace Files {

std::int64_t size(const std::string& path) {
    struct stat info {};
    // Any stat failure gives -1, while an empty file gives 0.
    return ::stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
}

std::optional<std::string> read(const std::string& path, std::string* error) {
    gchar* contents = nullptr;
    gsize length = 0;
    GErrorOut failure;
    if (!g_file_get_contents(path.c_str(), &contents, &length, failure.out())) {
        if (error)
            *error = failure.message();
        return std::nullopt;
    }
    GCharPtr owned(contents);
    // The explicit length keeps zero bytes inside the file, which a plain C string would cut at.
    return std::string(owned.get(), length);
}

} // namespace Files
