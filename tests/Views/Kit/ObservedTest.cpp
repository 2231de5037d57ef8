#include "Views/Kit/Observed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
struct Thing {
    explicit Thing(std::string name) : name(std::move(name)) {}
    std::string name;
    sigc::signal<void()> changed;
};

// A view that follows one thing at a time and notes whose change it was told of.
struct Follower : sigc::trackable {
    Observed<Thing> thing{sigc::mem_fun(*this, &Follower::thingChanged)};
    std::vector<std::string> told;
    void thingChanged() { told.push_back(thing ? thing->name : "none"); }
};
} // namespace

// The handler runs for the thing held now, never for one let go (the tab that was active, the
// item a reused row showed before), and nothing runs once the follower is gone.
TEST(Observed, TellsOfTheHeldThingOnlyAndLetsGoOfTheOneBefore) {
    auto first = std::make_shared<Thing>("first"), second = std::make_shared<Thing>("second");
    auto follower = std::make_unique<Follower>();

    EXPECT_TRUE(follower->thing.follow(first));
    EXPECT_FALSE(follower->thing.follow(first)) << "the same thing is no swap";
    first->changed.emit();
    EXPECT_EQ(follower->told, (std::vector<std::string>{"first"})) << "followed once, told once";

    EXPECT_TRUE(follower->thing.follow(second));
    first->changed.emit();
    second->changed.emit();
    EXPECT_EQ(follower->told, (std::vector<std::string>{"first", "second"}));

    EXPECT_TRUE(follower->thing.follow(nullptr));
    EXPECT_FALSE(follower->thing);
    second->changed.emit();
    EXPECT_EQ(follower->told.size(), 2u);

    follower->thing.follow(first);
    follower.reset();
    first->changed.emit(); // reaches no one
    EXPECT_TRUE(first->changed.empty());
}
