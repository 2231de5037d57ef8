/*
 * Checks one phone of the farm: the text in its address field, its title, its loading flag, its
 * set of switched-off extensions and the commands it passes to a web view. The fixture writes
 * extension records to the store and builds a manager from them, and each phone is made on that
 * manager. A recording link stands in for the web view, so tests compare the exact order of calls.
 * Page events are fed in by calling the navigation methods directly.
 */
#include "Models/Farm/PhoneSlot.h"
#include "Models/Browsing/StartPage.h"
#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/TestExtension.h"
#include "Models/Farm/FarmExtensionManager.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// Records what the phone asks of its web view.
class RecordingLink final : public PhoneWebViewLink {
public:
    void goBack() override { calls.push_back("back"); }
    void goForward() override { calls.push_back("forward"); }
    void reload() override { calls.push_back("reload"); }
    // The address becomes part of the call text, so one vector comparison covers both order and
    // target. The timeout is held apart because it is checked on its own.
    void load(const Url& url, double timeoutSeconds) override {
        calls.push_back("load " + url.string());
        timeout = timeoutSeconds;
    }
    void replaceScripts(const std::vector<UserScript>& given) override {
        calls.push_back("scripts");
        scripts = given;
    }
    std::vector<std::string> calls;
    std::vector<UserScript> scripts;
    double timeout = 0;
};

class PhoneSlotTest : public testing::Test {
protected:
    // A farm list of the given records.
    FarmExtensionManager& farmWith(const std::vector<MivoExtension>& records) {
        // The store is filled first, since the manager is built from it. The encoded list is
        // dereferenced unchecked, so the records given must be encodable. A second call ends the
        // earlier manager, so a test should be done with phones of the old list by then.
        home.preferences().setData(FarmExtensionManager::storageKey, *ExtensionCoding::encodeList(records));
        manager.emplace(home.preferences());
        return *manager;
    }
    TempHome home;
    std::optional<FarmExtensionManager> manager;
};

// Built from the start page's host, so the expected search addresses follow that page if it moves
// to another host.
const std::string kSearch = "https://" + startPageUrl().host() + "/search?q=";
} // namespace

TEST_F(PhoneSlotTest, ANewPhoneStartsAtTheStartPageWithEveryListedExtensionOff) {
    auto& farm = farmWith({extension("a"), extension("b", MivoExtension::RunAt::documentEnd, false)});
    PhoneSlot phone(farm);
    EXPECT_EQ(phone.urlText(), kStartPageAddress);
    EXPECT_EQ(phone.title(), "New Phone");
    EXPECT_FALSE(phone.isLoading());
    // "b" is already off in the farm's list and still appears here: the phone's set is filled from
    // the ids, whatever the farm's own flag says.
    EXPECT_EQ(phone.disabledExtensions(), (std::set<std::string>{"a", "b"}));
    EXPECT_NE(PhoneSlot(farm).id(), phone.id());

    // One installed later counts as on for the older phone; a phone of an empty list has none off.
    farm.install(extension("c"));
    // The set names what is off, not what is on, and is filled when the phone is made. An id that
    // arrives later is missing from it and so counts as on.
    EXPECT_FALSE(phone.disabledExtensions().contains("c"));
    EXPECT_TRUE(PhoneSlot(farmWith({})).disabledExtensions().empty());
}

TEST_F(PhoneSlotTest, LoadTurnsTheTextIntoAnAddressByTheCommandBarsRule) {
    struct Case {
        std::string typed;
        std::optional<std::string> loaded;
    };
    const Case cases[] = {
        {"  example.com \n", "https://example.com"},
        {"Example.com/Path", "https://Example.com/Path"},
        {"HTTPS://Example.com", "https://HTTPS://Example.com"},
        {"http://127.0.0.1:8080/x", "http://127.0.0.1:8080/x"},
        {"two words", kSearch + "two%20words"},
        {"intranet", kSearch + "intranet"},
        {"a.b is down", kSearch + "a.b%20is%20down"},
        {"   ", std::nullopt},
        {"", std::nullopt},
    };
    auto& farm = farmWith({});
    for (const auto& c : cases) {
        // A new phone and link for each case keep the recorded calls down to that one load.
        PhoneSlot phone(farm);
        auto link = std::make_shared<RecordingLink>();
        phone.setWebView(link);
        phone.setUrlText(c.typed);
        phone.load();
        if (c.loaded) {
            EXPECT_EQ(link->calls, std::vector<std::string>{"load " + *c.loaded}) << c.typed;
            EXPECT_EQ(link->timeout, 60.0);
        } else {
            EXPECT_TRUE(link->calls.empty()) << c.typed;
        }
        EXPECT_EQ(phone.urlText(), c.typed) << "the text stays as typed";
    }
}

TEST_F(PhoneSlotTest, WithoutAWebViewCommandsDoNothingAndTheTextStillChanges) {
    PhoneSlot phone(farmWith({extension("a")}));
    int notices = 0;
    phone.changed.connect([&] { ++notices; });
    {
        // The block drops the test's own hold on the link before any command runs, which is how
        // the phone comes to have had a web view and lost it.
        auto link = std::make_shared<RecordingLink>();
        phone.setWebView(link);
    }
    phone.setUrlText("example.com");
    phone.load();
    phone.goBack();
    phone.goForward();
    phone.reload();
    phone.setExtensionEnabled("a", true);
    phone.applyExtensions();
    EXPECT_EQ(phone.urlText(), "example.com");
    EXPECT_TRUE(phone.disabledExtensions().empty());
    // Two notices match the two changes of state, the new text and the extension switched on.
    // Commands that find no web view add none.
    EXPECT_EQ(notices, 2);
}

TEST_F(PhoneSlotTest, CommandsAndExtensionsReachTheWebView) {
    auto withScript = [](MivoExtension record) {
        record.js = "window.ran_" + record.id + "=1;";
        return record;
    };
    // The three records separate the two switches: "a" is on in the farm but not for this phone,
    // "b" will be on in both, and "off" will be on for the phone alone.
    auto& farm = farmWith({withScript(extension("a")), withScript(extension("b")),
                           withScript(extension("off", MivoExtension::RunAt::documentEnd, false))});
    PhoneSlot phone(farm);
    auto link = std::make_shared<RecordingLink>();
    phone.setWebView(link);
    phone.goBack();
    phone.goForward();
    phone.reload();
    phone.setExtensionEnabled("b", true);
    phone.setExtensionEnabled("off", true);
    phone.applyExtensions();
    // Switching extensions sends nothing by itself; applyExtensions does. The scripts are replaced
    // before the reload, so the page that comes back runs the new set.
    EXPECT_EQ(link->calls, (std::vector<std::string>{"back", "forward", "reload", "scripts", "reload"}));
    // Only the enabled extension the phone switched on; "off" is off in the farm's panel.
    ASSERT_EQ(link->scripts.size(), 1u);
    // The script is searched for inside the source rather than compared with it, so extra text
    // around it does not matter.
    EXPECT_NE(link->scripts[0].source.find("window.ran_b=1;"), std::string::npos);
}

TEST_F(PhoneSlotTest, AFinishedPageSetsTitleAndAddressAndAFailureKeepsThem) {
    struct Case {
        std::string pageTitle;
        std::optional<std::string> host;
        std::string title;
    };
    // The title falls back in steps: the page's own title, then the host, then "Phone". An empty
    // host counts the same as a missing one.
    const Case cases[] = {
        {"Page", "example.com", "Page"},
        {"", "example.com", "example.com"},
        {"", "", "Phone"},
        {"", std::nullopt, "Phone"},
    };
    for (const auto& c : cases) {
        PhoneSlot phone(farmWith({}));
        phone.setUrlText("example.com");
        phone.navigationStarted();
        EXPECT_TRUE(phone.isLoading());
        phone.navigationFinished(c.pageTitle, "https://example.com/", c.host);
        EXPECT_FALSE(phone.isLoading());
        EXPECT_EQ(phone.title(), c.title);
        EXPECT_EQ(phone.urlText(), "https://example.com/");

        phone.navigationStarted();
        // Text typed while a page is loading must survive a failure, whereas a finished page
        // replaces the text with its own address.
        phone.setUrlText("typed.example");
        phone.navigationFailed();
        EXPECT_FALSE(phone.isLoading());
        EXPECT_EQ(phone.title(), c.title);
        EXPECT_EQ(phone.urlText(), "typed.example");
    }
}
