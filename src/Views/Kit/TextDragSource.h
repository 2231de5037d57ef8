#pragma once

#include <gtkmm/dragsource.h>

#include <functional>
#include <string>

// Makes the widget a drag source that offers, as text, what `offered` gives when a drag starts,
// and shows the widget's own picture under the pointer, held where it was picked up.
Glib::RefPtr<Gtk::DragSource> addTextDragSource(Gtk::Widget& widget, std::function<std::string()> offered);
