#include "support/GraphicsLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>

bool isGraphicsVendorLibrary(const char* path) {
    if (!path)
        return false;
    std::string_view name(path);
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    return name.starts_with("libGLX_") || name.starts_with("libEGL_") || name.ends_with("_dri.so");
}

// The test programs' own dlclose, found before the C library's by every library of the process:
// graphics vendor libraries stay loaded, everything else is closed as usual.
extern "C" int dlclose(void* handle) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && isGraphicsVendorLibrary(map->l_name))
        return 0;
    using Close = int (*)(void*);
    static const auto next = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
    return next(handle);
}

void keepGraphicsLibrariesLoaded() {}
