#include "Views/Kit/Material.h"

Gdk::RGBA materialTint(Material material) {
    switch (material) {
    case Material::hudWindow:
        return Gdk::RGBA(18 / 255.0, 18 / 255.0, 26 / 255.0, 0.80);
    case Material::ultraThin:
        // Dense enough that a page behind the command bar, white or black, hardly shows: a blur
        // would smear its text and pictures, a fill can only cover them.
        return Gdk::RGBA(28 / 255.0, 28 / 255.0, 38 / 255.0, 0.85);
    }
    return Gdk::RGBA(0, 0, 0, 0);
}
