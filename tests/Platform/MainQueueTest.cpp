/*
 * Checks that work posted to the main queue runs later, in posting order, and not at all once its
 * guard's owner is gone.
 */
#include "Platform/MainQueue.h"
#include "Platform/LifeToken.h"
#include "support/MainLoop.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MainQueue, RunsLaterAndInOrder) {
    std::vector<int> order;
    MainQueue::post([&] {
        order.push_back(1);
        // Posted while the queue drains: runs after what was already queued.
        MainQueue::post([&] { order.push_back(3); });
    });
    MainQueue::post([&] { order.push_back(2); });
    // Nothing may run inside post() itself; the callbacks wait for the main loop.
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(runUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainQueue, GuardedWorkIsSkippedOnceItsOwnerIsGone) {
    bool ran = false;
    auto owner = std::make_unique<LifeToken>();
    MainQueue::post(owner->guard([&] { ran = true; }));
    owner.reset();
    bool after = false;
    // Posted after the guarded work, so once this has run, the guarded work's turn has passed.
    MainQueue::post([&] { after = true; });
    ASSERT_TRUE(runUntil([&] { return after; }));
    EXPECT_FALSE(ran);
}

TEST(MainQueue, DelayedWorkRuns) {
    bool ran = false;
    MainQueue::postAfter(0.01, [&] { ran = true; });
    EXPECT_TRUE(runUntil([&] { return ran; }));
}
