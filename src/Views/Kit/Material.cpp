#include "Views/Kit/Material.h"

Gdk::RGBA materialTint(Material material) {
    switch (material) {
    case Material::hudWindow:
        return Gdk::RGBA(18 / 255.0, 18 / 255.0, 26 / 255.0, 0.80);
    case Material::ultraThin:
        return Gdk::RGBA(28 / 255.0, 28 / 255.0, 38 / 255.0, 0.85);
    case Material::readable:
        // The ultra-thin tint a quarter darker, and opaque: through any translucent fill a
        // page's headings and titles behind stay legible, and a blur, which would smear them, is
        // not to be had.
        return Gdk::RGBA(21 / 255.0, 21 / 255.0, 29 / 255.0, 1.0);
    }
    return Gdk::RGBA(0, 0, 0, 0);
}
