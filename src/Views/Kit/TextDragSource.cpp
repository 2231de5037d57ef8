/*
 * Builds a drag source whose prepare handler takes the widget's picture and asks for the text anew
 * at each drag, then attaches it to the widget.
 */
#include "Views/Kit/TextDragSource.h"

#include <gtkmm/widgetpaintable.h>

Glib::RefPtr<Gtk::DragSource> addTextDragSource(Gtk::Widget& widget, std::function<std::string()> offered) {
    auto source = Gtk::DragSource::create();
    source->set_actions(Gdk::DragAction::MOVE);
    // A plain pointer for the handler: a counted one, held by the source's own signal, would keep
    // the source alive for ever.
    Gtk::DragSource* dragging = source.get();
    source->signal_prepare().connect(
        [&widget, dragging, offered = std::move(offered)](double x, double y) {
            // The widget as it is drawn now: it may change while it is dragged.
            dragging->set_icon(Gtk::WidgetPaintable::create(widget)->get_current_image(), static_cast<int>(x),
                               static_cast<int>(y));
            Glib::Value<Glib::ustring> text;
            text.init(Glib::Value<Glib::ustring>::value_type());
            text.set(offered());
            return Gdk::ContentProvider::create(text);
        },
        false);
    widget.add_controller(source);
    return source;
}
