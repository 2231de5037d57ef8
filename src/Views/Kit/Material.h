#pragma once

#include <gdkmm/rgba.h>

// The translucent materials. There is no backdrop blur here, so each one is drawn as a tinted
// fill, translucent but dense enough that text on it stays readable over any page behind.
enum class Material {
    hudWindow, // heads-up display: dark, nearly opaque
    ultraThin, // the sidebar and command bar: faint
};

Gdk::RGBA materialTint(Material material);
