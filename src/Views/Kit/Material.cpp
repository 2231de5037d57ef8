#include "Views/Kit/Material.h"

#include "Views/Kit/Palette.h"

#include <utility>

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
    case Material::thin:
        // Lighter than the dark glass it lies on, as the system's thin material lifts what is
        // behind it.
        return Gdk::RGBA(72 / 255.0, 72 / 255.0, 84 / 255.0, 0.55);
    case Material::underWindowBackground:
        return Gdk::RGBA(30 / 255.0, 30 / 255.0, 36 / 255.0, 0.94);
    }
    return Gdk::RGBA(0, 0, 0, 0);
}

std::string materialColorBlock() {
    const std::pair<const char*, Material> named[] = {
        {"mivoHudWindow", Material::hudWindow},
        {"mivoUltraThin", Material::ultraThin},
        {"mivoReadable", Material::readable},
        {"mivoThin", Material::thin},
        {"mivoUnderWindowBackground", Material::underWindowBackground},
    };
    std::string block;
    for (const auto& [name, material] : named)
        block += Palette::defineColor(name, materialTint(material));
    return block;
}
