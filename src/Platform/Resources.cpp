/*
 * Registers the compiled-in files with GLib and reads one of them as text; resourceText()
 * registers first, so it works in whatever order callers arrive.
 */
#include "Platform/Resources.h"

#include "Platform/GOwned.h"

#include <gio/gio.h>

extern "C" void mivo_resources_register_resource(void);

void registerResources() {
    // The function-local static runs its initializer once, even when first calls overlap.
    static const bool registered = [] {
        mivo_resources_register_resource();
        return true;
    }();
    (void)registered;
}

std::optional<std::string> resourceText(const std::string& path) {
    registerResources();
    std::string full = "/org/mivo/browser/" + path;
    GBytes* bytes = g_resources_lookup_data(full.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes)
        return std::nullopt;
    return takeBytes(bytes);
}
