#include "Views/Sidebar/SpaceDrag.h"

#include "Models/Spaces/ProfileManager.h"
#include "Models/Spaces/SpaceReordering.h"
#include "Views/Kit/Later.h"

#include <gtkmm/dragsource.h>
#include <gtkmm/droptarget.h>
#include <gtkmm/widgetpaintable.h>

namespace SpaceDrag {

void attach(Gtk::Widget& row, const Uuid& id, ProfileManager& profiles, Move inMotion) {
    auto source = Gtk::DragSource::create();
    source->set_actions(Gdk::DragAction::MOVE);
    Gtk::DragSource* dragging = source.get();
    source->signal_prepare().connect(
        [id, &row, dragging](double x, double y) {
            // The row itself follows the pointer, held where it was picked up.
            dragging->set_icon(Gtk::WidgetPaintable::create(row), static_cast<int>(x), static_cast<int>(y));
            Glib::Value<Glib::ustring> text;
            text.init(Glib::Value<Glib::ustring>::value_type());
            text.set(id.string());
            return Gdk::ContentProvider::create(text);
        },
        false);
    row.add_controller(source);

    auto target = Gtk::DropTarget::create(Glib::Value<Glib::ustring>::value_type(), Gdk::DragAction::MOVE);
    target->signal_drop().connect(
        [&row, id, &profiles, inMotion](const Glib::ValueBase& value, double, double) {
            const char* text =
                G_VALUE_HOLDS_STRING(value.gobj()) ? g_value_get_string(value.gobj()) : nullptr;
            return text && drop(row, id, profiles, text, inMotion);
        },
        false);
    row.add_controller(target);
}

bool drop(Gtk::Widget& row, const Uuid& target, ProfileManager& profiles, const std::string& text,
          Move inMotion) {
    auto dragged = SpaceReordering::droppedSpaceId(text, profiles.unfiledProfiles(), target);
    if (!dragged)
        return false;
    later(row, [&profiles, dragged = *dragged, target, inMotion] {
        auto move = [&] {
            if (auto found = SpaceReordering::moveOnto(profiles.profiles(), dragged, target))
                profiles.moveProfiles({found->from}, found->destination);
        };
        if (inMotion)
            inMotion(move);
        else
            move();
    });
    return true;
}

} // namespace SpaceDrag
