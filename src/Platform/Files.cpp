/*
 * Sizes, reads and moves whole files by path, with GLib doing the loading and the moves that a
 * plain rename cannot.
 */
#include "Platform/Files.h"

#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"

#include <gio/gio.h>
#include <sys/stat.h>

#include <cstdio>

namespace Files {

std::int64_t size(const std::string& path) {
    struct stat info {};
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
    // The explicit length keeps zero bytes in the content; built from the pointer alone, the
    // string would end at the first one.
    return std::string(owned.get(), length);
}

bool move(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    // Any failed rename comes here, not just one across file systems.
    auto source = GObjectPtr<GFile>::adopt(g_file_new_for_path(from.c_str()));
    auto target = GObjectPtr<GFile>::adopt(g_file_new_for_path(to.c_str()));
    return g_file_move(source.get(), target.get(), G_FILE_COPY_OVERWRITE, nullptr, nullptr, nullptr, nullptr);
}

} // namespace Files
