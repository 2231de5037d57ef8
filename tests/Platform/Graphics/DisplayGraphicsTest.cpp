#include "Platform/Graphics/DisplayGraphics.h"

#include "support/Gtkmm.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

TEST(DisplayGraphicsTest, NamesProcessorRenderersOnly) {
    struct Case {
        std::string renderer;
        bool processor;
    };
    // The near misses matter most: the AMD name contains "LLVM" yet is hardware, "SWRX" must not
    // match as "SWR", and an empty name counts as hardware. The zink entry is caught by the
    // llvmpipe inside it.
    const std::vector<Case> cases = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"SWR (LLVM 12.0.0, 256 bits)", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"Some SWRX card", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayGraphics::isProcessorRenderer(c.renderer), c.processor) << c.renderer;
}

std::string rendererOfNewWindow() {
    GtkWidget* window = gtk_window_new();
    // Realizing creates the renderer without showing the window. The name is copied before the
    // window is destroyed.
    gtk_widget_realize(window);
    std::string name = G_OBJECT_TYPE_NAME(gtk_native_get_renderer(GTK_NATIVE(window)));
    gtk_window_destroy(GTK_WINDOW(window));
    return name;
}

// The test display is virtual and its GL forced to software.
TEST(DisplayGraphicsTest, ProcessorDrawnGLMakesLaterWindowsDrawOnTheProcessor) {
    ensureGtkmm();
    ASSERT_TRUE(DisplayGraphics::isGLProcessorDrawn());
    EXPECT_TRUE(DisplayGraphics::preferProcessorRenderer());
    EXPECT_EQ(rendererOfNewWindow(), "GskCairoRenderer");
}

TEST(DisplayGraphicsTest, RendererTheUserChoseIsKept) {
    // Set before GTK starts, so that the choice is in place when the renderer is picked.
    setenv("GSK_RENDERER", "gl", 1); // this test runs in a process of its own
    ensureGtkmm();
    EXPECT_FALSE(DisplayGraphics::preferProcessorRenderer());
    EXPECT_EQ(rendererOfNewWindow(), "GskGLRenderer");
}

// Each test runs in a process of its own, so the engine's variable starts as the test sets it.
TEST(DisplayGraphicsTest, ProcessorDrawnGLMakesTheEnginePaintOnTheProcessorUnlessTheUserChose) {
    ensureGtkmm();
    ASSERT_TRUE(DisplayGraphics::isGLProcessorDrawn());
    unsetenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING");
    EXPECT_TRUE(DisplayGraphics::preferProcessorPainting());
    EXPECT_STREQ(getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING"), "1");

    setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "0", 1);
    EXPECT_FALSE(DisplayGraphics::preferProcessorPainting());
    EXPECT_STREQ(getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING"), "0");
}

} // namespace
