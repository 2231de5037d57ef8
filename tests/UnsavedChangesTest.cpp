#include "ShownSpaceFixture.h"

#include "Models/History/HistoryManager.h"

#include <gtest/gtest.h>

namespace {
// The application on a home whose store stops taking writes, as on a full disk.
class UnsavedChangesTest : public ShownSpaceFixture, public testing::Test {
protected:
    // The notices the canvas shows now.
    std::vector<std::string> notices(const Uuid& space) {
        drainMainLoop();
        std::vector<std::string> shown;
        walk(canvasOf(space), [&](Gtk::Widget& widget) {
            if (std::string(widget.get_name()) == "UnsavedChangesBannerText" && widget.is_drawable())
                shown.push_back(dynamic_cast<Gtk::Label&>(widget).get_text());
        });
        return shown;
    }
};

// Once a stored list cannot be written, the shown canvas says so, once, until every list that
// failed has been written again; what was changed meanwhile is stored with that write.
TEST_F(UnsavedChangesTest, TheShownCanvasSaysSoUntilTheListsAreStoredAgain) {
    server.page("/a", "<title>Alpha</title>");
    Uuid work = storeSpace("Work", {"/a"});
    launch();
    pick(work);
    AppServices& services = *app->services();
    EXPECT_TRUE(notices(work).empty());

    home.refuseWrites();
    testing::internal::CaptureStdout();
    services.profiles().addProfile("New", "", true, "globe", std::nullopt, "#7B5CFA");
    services.history().addEntry(work, server.url("/b"), "Beta");
    services.history().addEntry(work, server.url("/c"), "Gamma");
    // The history is written on its own thread: its writes have ended (and been told) first.
    services.history().flush();
    testing::internal::GetCapturedStdout();
    const std::vector<std::string> told = {"Changes could not be saved: the disk may be full."};
    EXPECT_EQ(notices(work), told);

    // The spaces are stored again; the history is not yet.
    home.allowWrites();
    services.profiles().removeProfile({1});
    EXPECT_EQ(notices(work), told);
    services.history().addEntry(work, server.url("/d"), "Delta");
    services.history().flush();
    EXPECT_TRUE(notices(work).empty());

    auto stored = home.reopenPreferences();
    auto spaces = ProfileCoding::decodeProfiles(*stored->data(ProfileManager::storageKey));
    ASSERT_TRUE(spaces);
    ASSERT_EQ(spaces->size(), 1u);
    EXPECT_EQ(spaces->front().name, "Work");
    HistoryManager history(*stored, Clock::system());
    std::vector<std::string> visits;
    for (const auto& entry : history.historyByProfile().at(work))
        visits.push_back(entry.url);
    visits.resize(3);
    EXPECT_EQ(visits, (std::vector<std::string>{server.url("/d"), server.url("/c"), server.url("/b")}))
        << "the visits made meanwhile are kept";
}
} // namespace
