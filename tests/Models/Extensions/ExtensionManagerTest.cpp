#include "Models/Extensions/ExtensionManager.h"
#include "Models/Extensions/ExtensionCoding.h"
#include "Views/WebView/TestWebView.h"
#include "Models/TestExtension.h"
#include "support/LoopbackServer.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {
class ExtensionManagerTest : public testing::Test {
protected:
    void store(const std::vector<MivoExtension>& list) {
        home.preferences().setData(ExtensionManager::storageKey, *ExtensionCoding::encodeList(list));
    }
    std::optional<std::string> stored() { return home.preferences().data(ExtensionManager::storageKey); }

    TempHome home;
};
} // namespace

TEST_F(ExtensionManagerTest, FirstLaunchStoresTheCatalogue) {
    ExtensionManager manager(home.preferences());
    EXPECT_EQ(manager.extensions().size(), 5u);
    EXPECT_EQ(manager.extensions().front().id, "mivo.ext.darkmode");
    EXPECT_EQ(manager.enabledCount(), 0);
    EXPECT_EQ(stored(), ExtensionCoding::encodeList(MivoExtension::builtIns()));
}

TEST_F(ExtensionManagerTest, LoadsStoredListWithoutRetiredRecord) {
    store({extension("a"), extension("mivo.ext.stickynotes"), extension("b")});
    auto before = stored();
    ExtensionManager manager(home.preferences());
    EXPECT_EQ(ids(manager), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(stored(), before);

    store({});
    ExtensionManager empty(home.preferences());
    EXPECT_TRUE(empty.extensions().empty());
    EXPECT_EQ(empty.enabledCount(), 0);
}

TEST_F(ExtensionManagerTest, UnreadableListFallsBackAndIsKeptAside) {
    home.preferences().setData(ExtensionManager::storageKey, "[{\"id\":1}]");
    ExtensionManager manager(home.preferences());
    EXPECT_EQ(manager.extensions().size(), 5u);
    EXPECT_EQ(stored(), "[{\"id\":1}]");
    manager.toggleEnabled("mivo.ext.focus");
    EXPECT_EQ(home.preferences().data(ExtensionManager::storageKey + ".unreadable"), "[{\"id\":1}]");
    auto reloaded = ExtensionCoding::decodeList(*stored());
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE((*reloaded)[1].isEnabled);
}

TEST_F(ExtensionManagerTest, ChangesAreStoredAndSurviveARestart) {
    store({extension("a"), extension("b"), extension("a")});
    {
        ExtensionManager manager(home.preferences());
        int changes = 0;
        manager.changed.connect([&] { ++changes; });

        auto replacement = extension("b");
        replacement.name = "B2";
        replacement.isEnabled = false;
        manager.install(replacement);
        manager.install(extension("c"));
        EXPECT_EQ(ids(manager), (std::vector<std::string>{"a", "b", "a", "c"}));
        EXPECT_EQ(manager.extensions()[1].name, "B2");
        EXPECT_FALSE(manager.extensions()[1].isEnabled);

        manager.togglePinned("c");
        EXPECT_EQ(manager.extensions()[3].isPinned, true);
        manager.togglePinned("c");
        EXPECT_EQ(manager.extensions()[3].isPinned, false);
        manager.toggleEnabled("a");
        EXPECT_FALSE(manager.extensions()[0].isEnabled);
        EXPECT_TRUE(manager.extensions()[2].isEnabled);

        manager.uninstall("a");
        EXPECT_EQ(ids(manager), (std::vector<std::string>{"b", "c"}));
        manager.toggleEnabled("missing");
        EXPECT_EQ(changes, 6);
    }
    auto preferences = home.reopenPreferences();
    ExtensionManager reopened(*preferences);
    EXPECT_EQ(ids(reopened), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(reopened.extensions()[0].name, "B2");
    EXPECT_EQ(reopened.enabledCount(), 1);
}

TEST_F(ExtensionManagerTest, InstallingACatalogueRecordArrivesSwitchedOff) {
    ExtensionManager manager(home.preferences());
    manager.toggleEnabled("mivo.ext.shield");
    EXPECT_EQ(manager.enabledCount(), 1);
    manager.install(MivoExtension::builtIns()[3]);
    EXPECT_EQ(manager.enabledCount(), 0);
    EXPECT_EQ(manager.extensions()[3].id, "mivo.ext.shield");
}

TEST_F(ExtensionManagerTest, FingerprintFollowsWhatIsInjected) {
    store({extension("a")});
    ExtensionManager manager(home.preferences());
    auto first = manager.fingerprint();
    auto changedScript = extension("a");
    changedScript.js = "1;";
    manager.install(changedScript);
    EXPECT_NE(manager.fingerprint(), first);
    auto withScript = manager.fingerprint();
    manager.install(extension("b", MivoExtension::RunAt::onDemand));
    EXPECT_EQ(manager.fingerprint(), withScript);
    manager.toggleEnabled("a");
    EXPECT_NE(manager.fingerprint(), withScript);
}

TEST_F(ExtensionManagerTest, NewWebViewRunsEnabledScriptsAndStyles) {
    LoopbackServer server;
    server.page("/", "<html><head><title>t</title></head><body><p id=p>text</p></body></html>");

    auto both = extension("x.both");
    both.js = "document.body.dataset.order = (document.body.dataset.order || '') + 'js';";
    // Text that would end a template or quoted literal, or run, if pasted into the script.
    both.css = "p { color: rgb(1, 2, 3); } /* ` \\ ${window.pwned=1} '\" </style> */";
    auto early = extension("x.early", MivoExtension::RunAt::documentStart);
    early.css = "body { margin-left: 17px; }";
    auto onDemand = extension("x.ondemand", MivoExtension::RunAt::onDemand);
    onDemand.js = "window.ranOnDemand = true;";
    auto disabled = extension("x.off");
    disabled.js = "window.ranDisabled = true;";
    disabled.isEnabled = false;
    store({both, early, onDemand, disabled});
    ExtensionManager manager(home.preferences());

    TestWebView page;
    manager.apply(page.contentManager());
    ASSERT_TRUE(page.load(server.url("/")));
    EXPECT_TRUE(page.waitFor("getComputedStyle(document.getElementById('p')).color", "rgb(1, 2, 3)"));
    EXPECT_EQ(page.evaluate("document.getElementById('__mivo_ext_x_both__').textContent"), *both.css);
    EXPECT_EQ(page.evaluate("String(window.pwned)"), "undefined");
    EXPECT_EQ(page.evaluate("document.body.dataset.order"), "js");
    // A document-start style lands on the root element, as the page has no head yet.
    EXPECT_EQ(page.evaluate("getComputedStyle(document.body).marginLeft"), "17px");
    EXPECT_EQ(page.evaluate("String(!!document.getElementById('__mivo_ext_x_early__'))"), "true");
    EXPECT_EQ(page.evaluate("String(window.ranOnDemand) + String(window.ranDisabled)"), "undefinedundefined");
}

TEST_F(ExtensionManagerTest, OnDemandRunAddsOneStyleAndRunsTheScriptEachTime) {
    LoopbackServer server;
    server.page("/", "<html><head></head><body>page</body></html>");
    ExtensionManager manager(home.preferences());
    auto tool = extension("x.tool", MivoExtension::RunAt::onDemand);
    tool.isEnabled = false;
    tool.css = "body { color: rgb(4, 5, 6); }";
    tool.js = "window.runs = (window.runs || 0) + 1;";

    TestWebView page;
    ASSERT_TRUE(page.load(server.url("/")));
    manager.execute(tool, page.view());
    manager.execute(tool, page.view());
    ASSERT_TRUE(page.waitFor("String(window.runs)", "2"));
    EXPECT_EQ(page.evaluate("String(document.querySelectorAll('#__mivo_ext_x_tool__').length)"), "1");
    EXPECT_EQ(page.evaluate("getComputedStyle(document.body).color"), "rgb(4, 5, 6)");
}
