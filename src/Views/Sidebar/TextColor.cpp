/*
 * Turns a colour into Pango attributes on a label.
 */
#include "Views/Sidebar/TextColor.h"

#include <pangomm/attrlist.h>

#include <algorithm>
#include <cmath>

namespace {
guint16 channel(double value) {
    // Clamped first, as a value above 1 would wrap in 16 bits; 1.0 gives 65535.
    return static_cast<guint16>(std::lround(std::clamp(value, 0.0, 1.0) * 65535));
}
} // namespace

void setTextColor(Gtk::Label& label, const Gdk::RGBA& color) {
    Pango::AttrList attributes;
    auto foreground = Pango::Attribute::create_attr_foreground(
        channel(color.get_red()), channel(color.get_green()), channel(color.get_blue()));
    // Pango's foreground holds no alpha, so it needs its own attribute.
    auto alpha = Pango::Attribute::create_attr_foreground_alpha(channel(color.get_alpha()));
    attributes.insert(foreground);
    attributes.insert(alpha);
    label.set_attributes(attributes);
}
