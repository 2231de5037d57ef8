#pragma once

#include "Models/Spaces/Profile.h"
#include "Platform/Uuid.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Moving one space onto another by drag and drop in the sidebar.
namespace SpaceReordering {

// A move as the space list takes it: the space at `from` goes before the space that stood at
// `destination` (the count meaning the end).
struct Move {
    std::size_t from;
    std::size_t destination;
    bool operator==(const Move&) const = default;
};

// The dragged space takes the target's place in the whole list, grouped spaces counted: just after
// it when dragged down, just before it when dragged up. None when either is not in the list or
// they are the same space.
std::optional<Move> moveOnto(const std::vector<Profile>& spaces, const Uuid& dragged, const Uuid& target);

// The space a text dropped on the target's row names: only exactly the text form of the id of a
// listed space other than the target. Any other text (a tab's id, a grouped space's, words) names
// none.
std::optional<Uuid> droppedSpaceId(std::string_view text, const std::vector<Profile>& listed,
                                   const Uuid& target);

} // namespace SpaceReordering
