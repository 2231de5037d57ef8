#pragma once

#include <string_view>

// How the display draws OpenGL. Where the processor draws it (Mesa's llvmpipe, softpipe or
// swrast: a virtual display, a machine without a usable graphics driver) the toolkit's GL
// renderer only adds work: it compiles every shader of the window on the main thread at start-up
// and runs each frame's shaders on the processor. There the window draws with the toolkit's
// processor renderer; with a real graphics processor it keeps GL.
namespace DisplayGraphics {

// Whether an OpenGL renderer string names a renderer that runs on the processor.
bool isProcessorRenderer(std::string_view glRenderer);

// Whether the default display's OpenGL is drawn by the processor, or missing. Probed once, on
// the first call, which needs the toolkit initialised.
bool isGLProcessorDrawn();

// Makes windows realized from now on draw with the processor renderer when the display's GL is
// drawn by the processor, unless the user chose a renderer (GSK_RENDERER). Returns whether it did.
bool preferProcessorRenderer();

// Makes the engine paint its pages' tiles on the processor where the display's GL is drawn by
// the processor, unless the user chose (WEBKIT_SKIA_ENABLE_CPU_RENDERING): painted through GL
// there, every tile is drawn by shaders run on the processor and kept in GL buffers, which
// costs a page drawn through GL some 30 MiB more, for the same pixels. The pages are still
// composited through GL. Call it before the engine's first object: its processes read it when
// they start. Returns whether it did.
bool preferProcessorPainting();

} // namespace DisplayGraphics
