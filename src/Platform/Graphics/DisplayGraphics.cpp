/*
 * Decides whether OpenGL on the default display runs on the processor, and if so switches the
 * toolkit or the engine to processor drawing. Both switches rest on one cached probe, which reads
 * the renderer string from a short-lived GL context. A non-empty value already in the environment
 * wins over either switch.
 */
#include "Platform/Graphics/DisplayGraphics.h"

#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"

#include <epoxy/gl.h>
#include <gdk/gdk.h>

#include <array>
#include <string>

namespace DisplayGraphics {

bool isProcessorRenderer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    for (char& c : lower)
        c = static_cast<char>(g_ascii_tolower(c));
    constexpr std::array<std::string_view, 5> processorRenderers = {"llvmpipe", "softpipe", "swrast",
                                                                    "software rasterizer", "swr"};
    for (std::string_view name : processorRenderers) {
        // Whole words only: "swr" must not match inside another driver's name.
        for (auto at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
            auto end = at + name.size();
            // In "llvmpipe (LLVM 15, 256 bits)" the name spans 0 to 8 and a space follows, so it
            // counts; "swrx" fails because a letter follows "swr".
            bool startsWord = at == 0 || !g_ascii_isalnum(lower[at - 1]);
            bool endsWord = end == lower.size() || !g_ascii_isalnum(lower[end]);
            if (startsWord && endsWord)
                return true;
        }
    }
    return false;
}

namespace {
bool probe() {
    GdkDisplay* display = gdk_display_get_default();
    if (!display)
        return true;
    GErrorOut error;
    auto context = GObjectPtr<GdkGLContext>::adopt(gdk_display_create_gl_context(display, error.out()));
    // The second call runs only if the first gave a context, so the error slot is still empty, as
    // GLib requires.
    if (!context || !gdk_gl_context_realize(context.get(), error.out()))
        return true; // no GL at all: nothing for the GL paths to run on either
    gdk_gl_context_make_current(context.get());
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    bool processor = !renderer || isProcessorRenderer(renderer);
    gdk_gl_context_clear_current();
    return processor;
}
} // namespace

bool isGLProcessorDrawn() {
    // The first answer stays for the whole process, even the true given when no display is open
    // yet.
    static const bool processor = probe();
    return processor;
}

bool preferProcessorRenderer() {
    GdkDisplay* display = gdk_display_get_default();
    const char* chosen = g_getenv("GSK_RENDERER");
    if (!display || (chosen && *chosen) || !isGLProcessorDrawn())
        return false;
    // The toolkit reads a renderer named on the display before its own choice.
    g_object_set_data(G_OBJECT(display), "gsk-renderer", const_cast<char*>("cairo"));
    return true;
}

bool preferProcessorPainting() {
    constexpr const char* variable = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";
    const char* chosen = g_getenv(variable);
    if ((chosen && *chosen) || !isGLProcessorDrawn())
        return false;
    // Overwriting matters when the variable exists but is empty: that counts as no choice, and
    // without TRUE it would stay empty.
    g_setenv(variable, "1", TRUE);
    return true;
}

} // namespace DisplayGraphics
