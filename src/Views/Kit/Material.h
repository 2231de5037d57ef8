#pragma once

#include <gdkmm/rgba.h>

#include <string>

// The translucent materials. There is no backdrop blur here, so each one is drawn as a tinted
// fill, translucent but dense enough that text on it stays readable over any page behind.
enum class Material {
    hudWindow,             // heads-up display: dark, nearly opaque
    ultraThin,             // the sidebar and command bar: faint
    thin,                  // a veil that lifts what it lies on: a hovered row or pill
    underWindowBackground, // what sheets and panels stand on: a dense, even grey
};

Gdk::RGBA materialTint(Material material);

// The materials as named colours of the style sheet (@mivoUnderWindowBackground, ...), for views
// whose background is a style rule.
std::string materialColorBlock();
