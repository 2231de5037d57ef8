/*
 * Turns a drop in the sidebar into a move: the dropped text is checked against the listed spaces,
 * and two ids become positions in the whole list.
 */
#include "Models/Spaces/SpaceReordering.h"

#include <algorithm>

namespace SpaceReordering {
namespace {
std::optional<std::size_t> offsetOf(const std::vector<Profile>& spaces, const Uuid& id) {
    auto it =
        std::find_if(spaces.begin(), spaces.end(), [&](const Profile& space) { return space.id == id; });
    if (it == spaces.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - spaces.begin());
}
} // namespace

std::optional<Move> moveOnto(const std::vector<Profile>& spaces, const Uuid& dragged, const Uuid& target) {
    if (dragged == target)
        return std::nullopt;
    auto from = offsetOf(spaces, dragged);
    auto onto = offsetOf(spaces, target);
    if (!from || !onto)
        return std::nullopt;
    // The destination counts positions before the move. In A, B, C, dragging A onto C gives {0,
    // 3}, the end; dragging C onto A gives {2, 0}.
    return Move{*from, *from < *onto ? *onto + 1 : *onto};
}

std::optional<Uuid> droppedSpaceId(std::string_view text, const std::vector<Profile>& listed,
                                   const Uuid& target) {
    auto id = Uuid::parse(text);
    if (!id || *id == target || !offsetOf(listed, *id))
        return std::nullopt;
    return id;
}

} // namespace SpaceReordering
