#include "Views/Sidebar/SpaceDrag.h"

#include "Models/Spaces/ProfileManager.h"
#include "Models/Spaces/SpaceReordering.h"
#include "Views/Kit/Later.h"
#include "Views/Kit/TextDragSource.h"

#include <gtkmm/droptarget.h>

namespace SpaceDrag {

void attach(Gtk::Widget& row, const Uuid& id, ProfileManager& profiles, Move inMotion) {
    addTextDragSource(row, [id] { return id.string(); });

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
