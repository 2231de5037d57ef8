#include "Views/Kit/Material.h"

Gdk::RGBA materialTint(Material material) {
    switch (material) {
    case Material::hudWindow:
        return Gdk::RGBA(18 / 255.0, 18 / 255.0, 26 / 255.0, 0.80);
    case Material::ultraThin:
        return Gdk::RGBA(28 / 255.0, 28 / 255.0, 38 / 255.0, 0.45);
    }
    return Gdk::RGBA(0, 0, 0, 0);
}
