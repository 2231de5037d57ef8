#pragma once

#include <glibmm/refptr.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Gdk {
class Display;
}
namespace Gtk {
class IconPaintable;
class IconTheme;
class Image;
} // namespace Gtk

// The one table from the system symbol names the views and records use ("gear",
// "xmark.circle.fill") to icon names of the desktop's symbolic icon theme. A name the table does
// not know, whatever its text, gives the fallback icon: stored text never reaches icon loading.
namespace SymbolIcons {
inline constexpr std::string_view fallbackIcon = "image-missing-symbolic";

std::string iconName(std::string_view symbol);
// Every symbol the table knows, with its icon, for checks against the theme.
const std::initializer_list<std::pair<std::string_view, std::string_view>>& table();
// The display's icon theme, with the browser's own symbolic icons (compiled into its resources,
// for the symbols the desktop's theme has nothing close to) beside the desktop's.
Glib::RefPtr<Gtk::IconTheme> iconTheme(const Glib::RefPtr<Gdk::Display>& display);
// The icon of the symbol, as views draw it.
Glib::RefPtr<Gtk::IconPaintable> lookupIcon(const Glib::RefPtr<Gdk::Display>& display,
                                            std::string_view symbol, int pixelSize, int scale);
// An image of the symbol at the given size in pixels.
Gtk::Image* makeImage(std::string_view symbol, int pixelSize);
} // namespace SymbolIcons
