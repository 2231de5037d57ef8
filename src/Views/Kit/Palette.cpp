/*
 * Writes the palette and the standard colours as stylesheet definitions, so both take their values
 * from the same constants.
 */
#include "Views/Kit/Palette.h"

#include <glib.h>

#include <vector>

namespace Palette {

std::string defineColorBlock() {
    std::string block;
    std::vector<PaletteColor> colours(all.begin(), all.end());
    colours.insert(colours.end(), systemColours.begin(), systemColours.end());
    for (const auto& colour : colours) {
        // The C locale's decimal point, whatever the process locale says.
        char alpha[G_ASCII_DTOSTR_BUF_SIZE];
        g_ascii_formatd(alpha, sizeof alpha, "%.3f", colour.alpha);
        // The cast truncates, so adding a half rounds to the nearest: mivoSurface, with 0.07, 0.07
        // and 0.11, becomes 18,18,28 and an alpha of 1.000.
        block += "@define-color " + std::string(colour.name) + " rgba(" +
                 std::to_string(static_cast<int>(colour.red * 255 + 0.5)) + "," +
                 std::to_string(static_cast<int>(colour.green * 255 + 0.5)) + "," +
                 std::to_string(static_cast<int>(colour.blue * 255 + 0.5)) + "," + alpha + ");\n";
    }
    return block;
}

} // namespace Palette
