#pragma once

#include <gdkmm/rgba.h>

// The materials. There is no backdrop blur here, so each one is drawn as a tinted fill: the
// translucent ones over the window's own backdrop, the readable one over pages.
enum class Material {
    hudWindow, // heads-up display: dark, nearly opaque
    ultraThin, // the docked sidebar: faint, over the window's own backdrop
    readable,  // over a page (the command bar, the floating sidebar): the page does not show
};

Gdk::RGBA materialTint(Material material);
