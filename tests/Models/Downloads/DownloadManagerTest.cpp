/*
 * Shows that the download manager works in two steps: a call returns at once, and its effect
 * appears after the main loop has turned. Each test therefore makes its calls, drains the loop and
 * then looks at the list, the panel flag or the item's status.
 */
#include "Models/Downloads/DownloadManager.h"

#include "support/MainLoop.h"

#include <gtest/gtest.h>

namespace {
Url address(const std::string& path) {
    // The parse result is dereferenced unchecked, so the path has to give a valid URL.
    return *Url::parse("http://127.0.0.1/" + path);
}
} // namespace

TEST(DownloadManager, AddsNewestFirstOnTheNextTurnAndOpensThePanel) {
    DownloadManager manager;
    auto first = manager.addDownload("a.zip", address("a.zip"));
    auto second = manager.addDownload("b.zip", address("b.zip"));
    EXPECT_TRUE(manager.downloads().empty());
    EXPECT_FALSE(manager.showPanel());
    EXPECT_EQ(first->status(), DownloadStatus::downloading);
    EXPECT_EQ(first->filename(), "a.zip");
    EXPECT_EQ(first->totalBytes(), 0);
    drainMainLoop();
    ASSERT_EQ(manager.downloads().size(), 2u);
    EXPECT_EQ(manager.downloads()[0], second);
    EXPECT_EQ(manager.downloads()[1], first);
    EXPECT_TRUE(manager.showPanel());
}

TEST(DownloadManager, CountsActiveItemsAndClearsOnlyFinalOnes) {
    DownloadManager manager;
    auto cancelled = manager.addDownload("c", address("c"));
    auto running = manager.addDownload("r", address("r"));
    auto alsoRunning = manager.addDownload("s", address("s"));
    drainMainLoop();
    cancelled->cancel();
    // A command's effect shows on a later turn.
    EXPECT_EQ(cancelled->status(), DownloadStatus::downloading);
    drainMainLoop();
    EXPECT_EQ(rawValue(cancelled->status()), "Cancelled");
    EXPECT_EQ(manager.activeCount(), 2);
    // Running items stay and keep their newest-first order, so s comes before r.
    manager.clearCompleted();
    ASSERT_EQ(manager.downloads().size(), 2u);
    EXPECT_EQ(manager.downloads()[0], alsoRunning);
    EXPECT_EQ(manager.downloads()[1], running);
}

TEST(DownloadManager, CommandsWithoutATransferChangeNothing) {
    DownloadManager manager;
    auto item = manager.addDownload("a", address("a"));
    int changes = 0;
    // Connected before the drain, so the count of zero also shows that adding the item to the list
    // does not signal a change of the item.
    item->changed.connect([&] { ++changes; });
    item->resume();
    item->pause();
    drainMainLoop();
    EXPECT_EQ(item->status(), DownloadStatus::downloading);
    EXPECT_FALSE(item->resumeData());
    EXPECT_EQ(changes, 0);
}
