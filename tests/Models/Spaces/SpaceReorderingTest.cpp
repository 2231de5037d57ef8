#include "Models/Spaces/SpaceReordering.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {
// Spaces named by one letter each; a lowercase letter is filed in a group.
std::vector<Profile> spaces(const std::string& names) {
    std::vector<Profile> list;
    Uuid group = Uuid::random();
    for (char name : names) {
        Profile p;
        p.id = Uuid::random();
        p.name = std::string(1, name);
        if (std::islower(static_cast<unsigned char>(name)))
            p.groupID = group;
        list.push_back(p);
    }
    return list;
}

const Uuid& idOf(const std::vector<Profile>& list, char name) {
    for (const auto& p : list)
        if (p.name == std::string(1, name))
            return p.id;
    throw std::logic_error("no such space");
}

std::string order(const std::vector<Profile>& list) {
    std::string text;
    for (const auto& p : list)
        text += p.name;
    return text;
}

// The list after the move, as the space manager applies it.
std::string moved(std::vector<Profile> list, char dragged, char target) {
    auto move = SpaceReordering::moveOnto(list, idOf(list, dragged), idOf(list, target));
    if (move) {
        Profile taken = list[move->from];
        std::size_t destination = move->destination > move->from ? move->destination - 1 : move->destination;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(move->from));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(destination), taken);
    }
    return order(list);
}
} // namespace

TEST(SpaceReordering, TheDraggedSpaceTakesTheTargetsPlace) {
    const std::vector<std::tuple<std::string, char, char, std::string>> cases{
        {"ABCD", 'A', 'C', "BCAD"}, // down: just after the target
        {"ABCD", 'D', 'B', "ADBC"}, // up: just before it
        {"ABCD", 'A', 'D', "BCDA"}, // the first onto the last
        {"ABCD", 'D', 'A', "DABC"}, // the last onto the first
        {"ABCD", 'B', 'C', "ACBD"}, {"ABCD", 'C', 'B', "ACBD"},
        {"ABCD", 'B', 'B', "ABCD"}, // onto itself: nothing
        {"AgB", 'A', 'B', "gBA"},   // a grouped space between counts as a place of the list
        {"AgB", 'B', 'A', "BAg"},
    };
    for (const auto& [names, dragged, target, expected] : cases)
        EXPECT_EQ(moved(spaces(names), dragged, target), expected)
            << names << ": " << dragged << " onto " << target;
}

TEST(SpaceReordering, TheMoveIsTheOneTheManagerTakes) {
    auto list = spaces("ABCD");
    EXPECT_EQ(SpaceReordering::moveOnto(list, idOf(list, 'A'), idOf(list, 'C')),
              (SpaceReordering::Move{0, 3}));
    EXPECT_EQ(SpaceReordering::moveOnto(list, idOf(list, 'D'), idOf(list, 'B')),
              (SpaceReordering::Move{3, 1}));
    Uuid stranger = Uuid::random();
    EXPECT_FALSE(SpaceReordering::moveOnto(list, stranger, idOf(list, 'A')));
    EXPECT_FALSE(SpaceReordering::moveOnto(list, idOf(list, 'A'), stranger));
}

TEST(SpaceReordering, ADroppedTextNamesASpaceOnlyWhenItIsExactlyAnotherListedOne) {
    auto all = spaces("ABgC");
    std::vector<Profile> listed;
    for (const auto& p : all)
        if (!p.groupID)
            listed.push_back(p);
    const Uuid& target = idOf(all, 'C');
    std::string id = idOf(all, 'A').string();
    std::string upper = id;
    for (auto& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    EXPECT_EQ(SpaceReordering::droppedSpaceId(id, listed, target), idOf(all, 'A'));
    EXPECT_EQ(SpaceReordering::droppedSpaceId(upper, listed, target), idOf(all, 'A'));
    for (const std::string& text :
         {std::string(), std::string("A"), " " + id, id + "\n", id + "x", "{" + id + "}", id.substr(1),
          Uuid::random().string(), // a tab's id, or any space that is not listed
          idOf(all, 'g').string(), // a grouped space
          target.string(),         // the target itself
          std::string("https://a.example/")})
        EXPECT_FALSE(SpaceReordering::droppedSpaceId(text, listed, target)) << text;
}
