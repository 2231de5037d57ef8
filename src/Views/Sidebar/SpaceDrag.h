#pragma once

#include "Platform/Uuid.h"

#include <functional>
#include <string>

namespace Gtk {
class Widget;
}
class ProfileManager;

// Reordering the ungrouped spaces by dragging one's row onto another's. The row offers its space's
// id as text and takes a drop of another listed ungrouped space's id: the dropped space takes the
// row's place in the space list, which is stored. Anything else dropped is refused and changes
// and stores nothing.
namespace SpaceDrag {
// Runs the move; the list's rows glide to their new places along the list's motion.
using Move = std::function<void(const std::function<void()>& move)>;

// Makes the row of the space a drag source and a drop target; the row outlives neither.
void attach(Gtk::Widget& row, const Uuid& id, ProfileManager& profiles, Move inMotion = {});
// A drop of the text on the row of the target space: whether it is taken. The move follows on a
// later turn, out of the toolkit's drop handling, and reads the list as it is then.
bool drop(Gtk::Widget& row, const Uuid& target, ProfileManager& profiles, const std::string& text,
          Move inMotion = {});
} // namespace SpaceDrag
