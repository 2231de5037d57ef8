/*
 * Turns symbol names into icon names through one fixed table, and hands out the icons either as a
 * paintable for a view to draw or as a ready image widget. Both ways take the name from iconName
 * and pass the display's theme through iconTheme first, so that the browser's own icons can be
 * found by name. The shared state is the table, which never changes once built, and the theme,
 * which belongs to the display and is used by everything shown on it.
 */
#include "Views/Kit/SymbolIcons.h"

#include "Platform/Resources.h"

#include <gdkmm/display.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/image.h>

#include <algorithm>
#include <initializer_list>

namespace SymbolIcons {
namespace {
// Where the resources keep the browser's own icons, laid out as in the hicolor theme.
const char* const ownIcons = "/org/mivo/browser/icons";
} // namespace

// The pairs are read from the front and the first match wins, so a symbol entered a second time
// further down would never be reached. Several symbols may share an icon: "moon.fill" and
// "moon.stars.fill" both give "weather-clear-night-symbolic", so an icon name does not lead back
// to one symbol.
const std::initializer_list<std::pair<std::string_view, std::string_view>>& table() {
    // Static, because callers get a reference: the array behind an initializer list lives only as
    // long as the list it was made for, and a local one would be gone on return. The string views
    // point at literals, which last as long as the program.
    static const std::initializer_list<std::pair<std::string_view, std::string_view>> entries = {
        {"antenna.radiowaves.left.and.right", "network-wireless-symbolic"},
        {"arrow.clockwise", "view-refresh-symbolic"},
        {"arrow.clockwise.circle.fill", "view-refresh-symbolic"},
        {"arrow.down.circle", "mivo-arrow-down-circle-symbolic"},
        {"arrow.down.circle.fill", "mivo-arrow-down-circle-fill-symbolic"},
        {"arrow.down.doc.fill", "document-save-symbolic"},
        {"arrow.right.circle", "go-next-symbolic"},
        {"arrow.right.circle.fill", "go-next-symbolic"},
        {"bag.fill", "system-software-install-symbolic"},
        {"bolt.fill", "thunderbolt-symbolic"},
        {"briefcase.fill", "x-office-document-symbolic"},
        {"checkmark", "object-select-symbolic"},
        {"checkmark.circle.fill", "emblem-ok-symbolic"},
        {"chevron.left", "go-previous-symbolic"},
        {"chevron.right", "go-next-symbolic"},
        {"circle", "radio-symbolic"},
        {"clock", "document-open-recent-symbolic"},
        {"cpu", "mivo-cpu-symbolic"},
        {"doc.on.doc", "edit-copy-symbolic"},
        {"doc.text.fill", "text-x-generic-symbolic"},
        {"ellipsis", "view-more-horizontal-symbolic"},
        {"exclamationmark.triangle.fill", "dialog-warning-symbolic"},
        {"externaldrive.badge.xmark", "drive-harddisk-symbolic"},
        {"externaldrive.fill.badge.checkmark", "drive-harddisk-system-symbolic"},
        {"eye", "view-reveal-symbolic"},
        {"eye.slash", "view-conceal-symbolic"},
        {"eye.slash.fill", "view-conceal-symbolic"},
        {"flame.fill", "weather-clear-symbolic"},
        {"folder.badge.plus", "folder-new-symbolic"},
        {"folder.circle.fill", "folder-symbolic"},
        {"folder.fill", "folder-symbolic"},
        {"gamecontroller.fill", "input-gaming-symbolic"},
        {"gauge.with.dots.needle.bottom.50percent", "power-profile-balanced-symbolic"},
        {"gear", "emblem-system-symbolic"},
        {"globe", "web-browser-symbolic"},
        {"hand.raised.fill", "security-high-symbolic"},
        {"hand.tap.fill", "mivo-hand-tap-symbolic"},
        {"house.fill", "go-home-symbolic"},
        {"info.bubble.fill", "help-about-symbolic"},
        {"iphone", "phone-apple-iphone-symbolic"},
        {"iphone.badge.play", "phone-apple-iphone-symbolic"},
        {"key.fill", "dialog-password-symbolic"},
        {"key.slash", "mivo-key-slash-symbolic"},
        {"leaf.fill", "emoji-nature-symbolic"},
        {"lightbulb.fill", "dialog-information-symbolic"},
        {"link", "mivo-link-symbolic"},
        {"lock.fill", "channel-secure-symbolic"},
        {"lock.open.fill", "channel-insecure-symbolic"},
        {"magnifyingglass", "system-search-symbolic"},
        {"moon.fill", "weather-clear-night-symbolic"},
        {"moon.stars.fill", "weather-clear-night-symbolic"},
        {"moon.zzz.fill", "night-light-symbolic"},
        {"music.note", "emblem-music-symbolic"},
        {"pause.circle.fill", "media-playback-pause-symbolic"},
        {"person.circle.fill", "avatar-default-symbolic"},
        {"person.fill", "avatar-default-symbolic"},
        {"pin", "view-pin-symbolic"},
        {"pin.fill", "view-pin-symbolic"},
        {"play.circle.fill", "media-playback-start-symbolic"},
        {"plus", "list-add-symbolic"},
        {"plus.circle.fill", "mivo-plus-circle-fill-symbolic"},
        {"puzzlepiece.extension", "application-x-addon-symbolic"},
        {"puzzlepiece.extension.fill", "application-x-addon-symbolic"},
        {"rectangle.on.rectangle", "focus-windows-symbolic"},
        {"rectangle.on.rectangle.angled", "focus-windows-symbolic"},
        {"scroll.fill", "view-continuous-symbolic"},
        {"shield.checkered", "security-high-symbolic"},
        {"shield.fill", "security-high-symbolic"},
        {"shield.lefthalf.filled", "security-medium-symbolic"},
        {"shield.slash", "mivo-shield-slash-symbolic"},
        {"sidebar.left", "sidebar-show-symbolic"},
        {"slider.horizontal.3", "mivo-slider-horizontal-symbolic"},
        {"square.and.arrow.down.fill", "document-save-symbolic"},
        {"square.grid.2x2", "view-grid-symbolic"},
        {"star.fill", "starred-symbolic"},
        {"trash", "user-trash-symbolic"},
        {"wand.and.stars", "applications-graphics-symbolic"},
        {"xmark", "window-close-symbolic"},
        {"xmark.circle", "window-close-symbolic"},
        {"xmark.circle.fill", "window-close-symbolic"},
        {"xmark.doc.fill", "edit-delete-symbolic"},
    };
    return entries;
}

// Only the exact text matches, with case and every dotted part counted: "xmark.circle.fill" gives
// "window-close-symbolic", while "xmark.square" has no entry and gives "image-missing-symbolic".
std::string iconName(std::string_view symbol) {
    // A plain walk over the whole table, so the lookup does not depend on the entries staying in
    // alphabetical order.
    for (const auto& [name, icon] : table())
        if (name == symbol)
            return std::string(icon);
    return std::string(fallbackIcon);
}

// The display keeps one theme and hands out the same one each time, so a path added here serves
// later callers too, and later calls find it in place. It needs a display: makeImage checks for
// one before it calls.
Glib::RefPtr<Gtk::IconTheme> iconTheme(const Glib::RefPtr<Gdk::Display>& display) {
    auto theme = Gtk::IconTheme::get_for_display(display);
    // The application adds its resources' icons itself; anything else showing symbols (a test,
    // a window made before it starts) needs them too.
    auto paths = theme->get_resource_path();
    // Compares the text of the paths, not pointers. Without this check every lookup would add the
    // same path again, and SymbolView makes a lookup each time it draws.
    if (std::find(paths.begin(), paths.end(), ownIcons) == paths.end()) {
        // Registered before the path is added, since the path names a place inside these resources
        // and leads nowhere until they are there.
        registerResources();
        theme->add_resource_path(ownIcons);
    }
    return theme;
}

// The size is in the widget's own pixels and the scale is the display's factor: size 16 at scale 2
// asks for an icon sharp at 32 device pixels.
Glib::RefPtr<Gtk::IconPaintable> lookupIcon(const Glib::RefPtr<Gdk::Display>& display,
                                            std::string_view symbol, int pixelSize, int scale) {
    // No fallback names: the theme tries every name in the desktop's icons before the browser's
    // own, so a fallback would stand in for every icon of the browser's. An unknown symbol names
    // the fallback icon already.
    return iconTheme(display)->lookup_icon(iconName(symbol), {}, pixelSize, scale);
}

// The image is managed, so the container it is put in owns it and the caller does not delete it.
Gtk::Image* makeImage(std::string_view symbol, int pixelSize) {
    // Called only for what it does to the theme. The image is given a name and looks the icon up
    // itself, so the browser's own icons must be on the theme's path by then. With no default
    // display this step is skipped and the image is still made.
    if (auto display = Gdk::Display::get_default())
        iconTheme(display);
    auto* image = Gtk::make_managed<Gtk::Image>();
    image->set_from_icon_name(iconName(symbol));
    // A pixel size set here takes precedence over the icon size the image would otherwise use.
    image->set_pixel_size(pixelSize);
    return image;
}

} // namespace SymbolIcons
