/*
 * Reads the toolkit's animation setting for the widget's display; without a settings object,
 * animations count as off.
 */
#include "Views/Kit/Animations.h"

#include <gtkmm/settings.h>

bool animationsEnabled(const Gtk::Widget& widget) {
    auto settings = Gtk::Settings::get_for_display(const_cast<Gtk::Widget&>(widget).get_display());
    return settings && settings->property_gtk_enable_animations().get_value();
}
