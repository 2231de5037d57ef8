#pragma once

#include <cstddef>
#include <iterator>
#include <set>
#include <vector>

// Moves the items at the offsets, keeping their order, before the item that stood at the
// destination (the count means the end). False, and nothing moved, when an offset or the
// destination is out of range or no offset is given.
template <typename T>
bool moveOffsets(std::vector<T>& items, const std::set<std::size_t>& offsets, std::size_t destination) {
    if (offsets.empty() || destination > items.size() || *offsets.rbegin() >= items.size())
        return false;
    std::vector<T> moved;
    std::vector<T> rest;
    std::size_t insertAt = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == destination)
            insertAt = rest.size();
        (offsets.count(i) ? moved : rest).push_back(std::move(items[i]));
    }
    if (destination == items.size())
        insertAt = rest.size();
    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(insertAt), std::make_move_iterator(moved.begin()),
                std::make_move_iterator(moved.end()));
    items = std::move(rest);
    return true;
}
