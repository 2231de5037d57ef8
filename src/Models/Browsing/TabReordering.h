#pragma once

#include "Models/Browsing/BrowserTab.h"
#include "Platform/Uuid.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Moving one tab onto another by drag and drop.
namespace TabReordering {

// A move as the tab list takes it: the tab at `from` goes before the tab at `destination`.
struct Move {
    std::size_t from;
    std::size_t destination;
    bool operator==(const Move&) const = default;
};

// The dragged tab takes the target's place: just after it when moving right, just before it when
// moving left. None when either is not in the list or they are the same tab.
std::optional<Move> moveOnto(const std::vector<std::shared_ptr<BrowserTab>>& tabs, const Uuid& dragged,
                             const Uuid& target);

// The id a dropped text carries: only exactly the text form of the id of a tab in the list.
std::optional<Uuid> droppedTabId(const std::string& text,
                                 const std::vector<std::shared_ptr<BrowserTab>>& tabs);

} // namespace TabReordering
