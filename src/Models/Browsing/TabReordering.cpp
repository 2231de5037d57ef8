/*
 * Translates a drag between two tabs from ids into list positions. droppedTabId checks the dropped
 * text against the list, and moveOnto then works out the move without changing the list itself.
 */
#include "Models/Browsing/TabReordering.h"

#include <algorithm>

namespace TabReordering {
namespace {
std::optional<std::size_t> offsetOf(const std::vector<std::shared_ptr<BrowserTab>>& tabs, const Uuid& id) {
    auto it = std::find_if(tabs.begin(), tabs.end(), [&](const auto& tab) { return tab->id() == id; });
    if (it == tabs.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - tabs.begin());
}
} // namespace

std::optional<Move> moveOnto(const std::vector<std::shared_ptr<BrowserTab>>& tabs, const Uuid& dragged,
                             const Uuid& target) {
    if (dragged == target)
        return std::nullopt;
    auto from = offsetOf(tabs, dragged);
    auto onto = offsetOf(tabs, target);
    if (!from || !onto)
        return std::nullopt;
    // The destination counts positions before the tab is taken out. In A, B, C, dragging A onto C
    // gives {0, 3}, the end; dragging C onto A gives {2, 0}.
    return Move{*from, *from < *onto ? *onto + 1 : *onto};
}

std::optional<Uuid> droppedTabId(const std::string& text,
                                 const std::vector<std::shared_ptr<BrowserTab>>& tabs) {
    auto id = Uuid::parse(text);
    if (!id || !offsetOf(tabs, *id))
        return std::nullopt;
    return id;
}

} // namespace TabReordering
