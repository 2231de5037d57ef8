/*
 * Checks how a farm of phones is split into pages of four and how adding, removing, selecting and
 * broadcasting act on it. The fixture stores an empty extension list, builds the manager on it and
 * then the farm on the manager, so each test begins with the farm's own starting phones. Tests
 * grow the farm, turn pages and compare the ids shown with a range of slot indexes. A web view
 * link that notes loaded addresses shows what a broadcast sends out.
 */
#include "Models/Farm/PhoneFarm.h"
#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Farm/FarmExtensionManager.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// Keeps just the address of each load, in order. The timeout and the other commands are dropped,
// because these tests ask only which phones were told to load and how often.
class LoadRecorder final : public PhoneWebViewLink {
public:
    void goBack() override {}
    void goForward() override {}
    void reload() override {}
    void load(const Url& url, double) override { loaded.push_back(url.string()); }
    void replaceScripts(const std::vector<UserScript>&) override {}
    std::vector<std::string> loaded;
};

class PhoneFarmTest : public testing::Test {
protected:
    PhoneFarmTest() {
        // The list must be in the store before the manager is built on it, and the farm needs the
        // manager in turn.
        home.preferences().setData(FarmExtensionManager::storageKey, "[]");
        manager.emplace(home.preferences());
        farm.emplace(*manager, "https://start.example/");
    }
    // Counts up to a total and never removes, so grow(6) on a farm of four adds two phones.
    void grow(std::size_t count) {
        while (farm->slots().size() < count)
            farm->addPhone();
    }
    std::vector<Uuid> shownIDs() const {
        std::vector<Uuid> ids;
        for (const auto& slot : farm->phonesShown())
            ids.push_back(slot->id());
        return ids;
    }
    std::vector<Uuid> idsOf(std::size_t from, std::size_t to) const {
        std::vector<Uuid> ids;
        for (std::size_t i = from; i < to; ++i)
            ids.push_back(farm->slots()[i]->id());
        return ids;
    }

    // Declaration order matters: members are destroyed in reverse, so the farm goes before the
    // manager it was built on, and the manager before the home that owns the preferences.
    TempHome home;
    std::optional<FarmExtensionManager> manager;
    std::optional<PhoneFarm> farm;
};
} // namespace

TEST(Chunked, CutsIntoPiecesWithTheRestLast) {
    EXPECT_EQ(chunked(std::vector<int>{1, 2, 3, 4, 5}, 2),
              (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
    // A length that divides evenly must not leave an empty piece at the end.
    EXPECT_EQ(chunked(std::vector<int>{1, 2, 3, 4}, 4), (std::vector<std::vector<int>>{{1, 2, 3, 4}}));
    EXPECT_TRUE(chunked(std::vector<int>{}, 4).empty());
}

TEST_F(PhoneFarmTest, StartsWithTwoPhonesOnOnePageWithSessionsUnsaved) {
    ASSERT_EQ(farm->slots().size(), 2u);
    EXPECT_EQ(farm->slots()[0]->urlText(), "https://start.example/");
    EXPECT_EQ(farm->pageCount(), 1u);
    EXPECT_EQ(farm->shownPage(), 0);
    EXPECT_FALSE(farm->persistSessions());
    EXPECT_FALSE(farm->selectedID());
}

TEST_F(PhoneFarmTest, AddingAndPagingKeepThePageWithinThePagesThereAre) {
    // Five phones make two pages: slots 0 to 3 on page 0 and slot 4 alone on page 1.
    grow(5);
    EXPECT_EQ(farm->pageCount(), 2u);
    EXPECT_EQ(farm->currentPage(), 0) << "adding never turns the page";
    EXPECT_EQ(shownIDs(), idsOf(0, 4));
    farm->previousPage();
    EXPECT_EQ(farm->currentPage(), 0);
    farm->nextPage();
    EXPECT_EQ(shownIDs(), idsOf(4, 5));
    farm->nextPage();
    EXPECT_EQ(farm->currentPage(), 1);

    // The only phone of the last page goes: back to the page before.
    farm->removePhone(farm->slots()[4]->id());
    EXPECT_EQ(farm->currentPage(), 0);
    EXPECT_EQ(farm->pageCount(), 1u);

    // From a full page with a later one, the next phone moves up and the page stays.
    grow(6);
    // The id is taken before the removal because indexes shift: with slot 1 gone, the phone from
    // index 4 sits at index 3, the last place on page 0.
    Uuid fifth = farm->slots()[4]->id();
    farm->removePhone(farm->slots()[1]->id());
    EXPECT_EQ(farm->currentPage(), 0);
    EXPECT_EQ(shownIDs().back(), fifth);
}

TEST_F(PhoneFarmTest, RemovingEveryPhoneLeavesNoPagesAndTheSelectionAsItWas) {
    grow(5);
    farm->nextPage();
    Uuid selected = farm->slots()[4]->id();
    farm->select(selected);
    while (!farm->slots().empty())
        farm->removePhone(farm->slots().back()->id());
    EXPECT_EQ(farm->pageCount(), 0u);
    EXPECT_EQ(farm->shownPage(), 0);
    EXPECT_EQ(farm->currentPage(), 0);
    EXPECT_TRUE(farm->phonesShown().empty());
    // The selected id outlives its phone, so a selection may name a phone that is no longer in the
    // farm.
    EXPECT_EQ(farm->selectedID(), selected);
    // With zero pages, turning either way and removing an id that is already gone must leave the
    // farm empty and must not fail.
    farm->nextPage();
    farm->previousPage();
    farm->removePhone(selected);
    EXPECT_TRUE(farm->phonesShown().empty());
}

TEST_F(PhoneFarmTest, BroadcastGivesEveryPhoneTheTextAndLoadsTheShownOnes) {
    grow(5);
    auto shown = std::make_shared<LoadRecorder>();
    // Slot 0 alone gets a link. The other phones have no web view, yet their text must change too.
    farm->slots()[0]->setWebView(shown);
    farm->broadcast("  example.com ");
    for (const auto& slot : farm->slots())
        EXPECT_EQ(slot->urlText(), "  example.com ");
    EXPECT_EQ(shown->loaded, std::vector<std::string>{"https://example.com"});
    // The hidden phone's text goes through the same rule when its page is shown.
    EXPECT_EQ(farm->slots()[4]->address()->string(), "https://example.com");

    // A blank text changes nothing.
    for (const char* blank : {"", "   ", " \n\t"}) {
        // The second check is the load count: it stays at one, so blank text does not reload the
        // old address either.
        farm->broadcast(blank);
        for (const auto& slot : farm->slots())
            EXPECT_EQ(slot->urlText(), "  example.com ");
    }
    EXPECT_EQ(shown->loaded.size(), 1u);
}
