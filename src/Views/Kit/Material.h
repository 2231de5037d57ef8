#pragma once

#include <gdkmm/rgba.h>

#include <string>

// The materials. There is no backdrop blur here, so each one is drawn as a tinted fill: the
// translucent ones over the window's own backdrop, the readable one over pages.
enum class Material {
    hudWindow,             // heads-up display: dark, nearly opaque
    ultraThin,             // the docked sidebar: faint, over the window's own backdrop
    readable,              // over a page (the command bar, the floating sidebar): the page does not show
    thin,                  // a veil that lifts what it lies on: a hovered row or pill
    underWindowBackground, // what sheets and panels stand on: a dense, even grey
};

Gdk::RGBA materialTint(Material material);

// The materials as named colours of the style sheet (@mivoUnderWindowBackground, ...), for views
// whose background is a style rule.
std::string materialColorBlock();
