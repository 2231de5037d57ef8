#pragma once

#include <gdkmm/rgba.h>

#include <array>
#include <string>
#include <string_view>

// One named colour of the fixed palette: the C++ constant and the @name of the stylesheet.
struct PaletteColor {
    std::string_view name;
    double red;
    double green;
    double blue;
    double alpha;

    Gdk::RGBA rgba() const { return Gdk::RGBA(red, green, blue, alpha); }
    // A named colour stands wherever a colour is asked for (atOpacity(Palette::mivoCyan, 0.6)).
    operator Gdk::RGBA() const { return rgba(); }
};

namespace Palette {
inline constexpr PaletteColor mivoSurface{"mivoSurface", 0.07, 0.07, 0.11, 1};
inline constexpr PaletteColor mivoCard{"mivoCard", 0.10, 0.10, 0.14, 1};
inline constexpr PaletteColor mivoPurple{"mivoPurple", 0.48, 0.36, 0.98, 1};
inline constexpr PaletteColor mivoBlue{"mivoBlue", 0.30, 0.55, 0.95, 1};
inline constexpr PaletteColor mivoCyan{"mivoCyan", 0.13, 0.72, 0.81, 1};
inline constexpr PaletteColor mivoGreen{"mivoGreen", 0.20, 0.83, 0.42, 1};
inline constexpr PaletteColor mivoOrange{"mivoOrange", 0.96, 0.60, 0.16, 1};
inline constexpr PaletteColor mivoRed{"mivoRed", 0.96, 0.25, 0.25, 1};
// White at an opacity, not a grey.
inline constexpr PaletteColor mivoText{"mivoText", 1, 1, 1, 0.92};
inline constexpr PaletteColor mivoText2{"mivoText2", 1, 1, 1, 0.5};
inline constexpr PaletteColor mivoText3{"mivoText3", 1, 1, 1, 0.22};
inline constexpr PaletteColor mivoBorder{"mivoBorder", 1, 1, 1, 0.05};

inline constexpr std::array all{mivoSurface, mivoCard, mivoPurple, mivoBlue,  mivoCyan,  mivoGreen,
                                mivoOrange,  mivoRed,  mivoText,   mivoText2, mivoText3, mivoBorder};

// The toolkit's standard purple, given for colour texts that cannot be read.
inline constexpr PaletteColor systemPurple{"systemPurple", 175 / 255.0, 82 / 255.0, 222 / 255.0, 1};
// The standard status colours of the panels: a download's state, a warning caption.
inline constexpr PaletteColor systemBlue{"systemBlue", 0, 122 / 255.0, 1, 1};
inline constexpr PaletteColor systemOrange{"systemOrange", 1, 149 / 255.0, 0, 1};
inline constexpr PaletteColor systemGreen{"systemGreen", 52 / 255.0, 199 / 255.0, 89 / 255.0, 1};
inline constexpr PaletteColor systemRed{"systemRed", 1, 59 / 255.0, 48 / 255.0, 1};

// The standard colours the stylesheet names too.
inline constexpr std::array systemColours{systemPurple, systemBlue, systemOrange, systemGreen, systemRed};

// The @define-color block of the stylesheet, one line per palette and standard colour.
std::string defineColorBlock();
// One line of such a block.
std::string defineColor(std::string_view name, const Gdk::RGBA& colour);
} // namespace Palette
