/*
 * Writes the palette and the standard colours as stylesheet definitions, so that the C++ constants
 * stay the one source of their values.
 */
#include "Views/Kit/Palette.h"

#include <glib.h>

#include <vector>

namespace Palette {

std::string defineColorBlock() {
    std::string block;
    std::vector<PaletteColor> colours(all.begin(), all.end());
    colours.insert(colours.end(), systemColours.begin(), systemColours.end());
    for (const auto& colour : colours)
        block += defineColor(colour.name, colour.rgba());
    return block;
}

std::string defineColor(std::string_view name, const Gdk::RGBA& colour) {
    // Adding 0.5 before the cut rounds to the nearest step: mivoSurface, with 0.07, 0.07 and 0.11,
    // becomes rgba(18,18,28,1.000).
    auto channel = [](double value) { return std::to_string(static_cast<int>(value * 255 + 0.5)); };
    // The C locale's decimal point, whatever the process locale says.
    char alpha[G_ASCII_DTOSTR_BUF_SIZE];
    g_ascii_formatd(alpha, sizeof alpha, "%.3f", colour.get_alpha());
    return "@define-color " + std::string(name) + " rgba(" + channel(colour.get_red()) + "," +
           channel(colour.get_green()) + "," + channel(colour.get_blue()) + "," + alpha + ");\n";
}

} // namespace Palette
