/*
 * Opens extension popups beside a real tab and checks the bridge between them. A popup's page
 * posts an eval message, the script runs in the tab's web view, and the result comes back through
 * the popup's window.__mivoCallback. The fixture holds both ends: `send` and `replies` work in the
 * popup, `inTab` in the tab. Replies arrive later than the message, so tests wait for them, or
 * drain the main loop where nothing is expected.
 */
#include "Platform/Graphics/DisplayGraphics.h"
#include "Views/WebView/ExtensionPopupView.h"
#include "Views/WebView/WebViewFixture.h"

#include <nlohmann/json.hpp>

namespace {
// A popup page that records every reply it gets.
const char* kPopupPage = R"(<html><body><script>
window.got = [];
window.__mivoCallback = function (id, result) { got.push([id, result]); };
function send(message) { webkit.messageHandlers.mivoBridge.postMessage(message); }
</script></body></html>)";

class ExtensionPopupTest : public WebViewFixture {
protected:
    ExtensionPopupTest() {
        settings.setBlockTrackers(false);
        server.page("/page", "<title>The Page</title><body>page</body>");
        // This page uses the bridge as soon as it loads, so a popup that got here with its bridge
        // would leave window.hit in the tab.
        server.page("/other", "<title>other</title><body><script>"
                              "webkit.messageHandlers.mivoBridge.postMessage("
                              "{action: 'eval', script: 'window.hit = 1', id: 'o'})</script></body>");
        // The saved tab goes into a copy, from which the model restores it as its first tab;
        // `space` itself stays without saved tabs.
        Profile stored = space;
        stored.savedTabs.push_back({Uuid::random(), server.url("/page"), "page"});
        model = std::make_unique<BrowserViewModel>(stored);
        tab = model->tabs()[0];
        tabView = openLoaded(space, tab);
    }

    // Opens a popup for the tab and waits until its page is shown.
    std::unique_ptr<ExtensionPopupView> openPopup(const std::string& html = kPopupPage) {
        auto popup = std::make_unique<ExtensionPopupView>(html, tab, *model);
        shelf->append(*popup);
        // Only an expectation, so a popup that never shows its page is still returned and the test
        // goes on with a recorded failure.
        EXPECT_TRUE(runUntil(
            [&] { return popup->showsItsOwnPage() && !webkit_web_view_is_loading(popup->webView()); }));
        return popup;
    }

    static void send(ExtensionPopupView& popup, const std::string& message) {
        // The message is script source, such as an object literal, not a quoted string. The
        // returned 'sent' only says it was posted, not that it was handled.
        evaluate(popup.webView(), "send(" + message + "); 'sent'");
    }

    static std::string replies(ExtensionPopupView& popup) {
        return evaluate(popup.webView(), "JSON.stringify(got)");
    }

    // Waits until the popup has had exactly these replies, as (id, result) in order.
    bool waitForReplies(ExtensionPopupView& popup,
                        const std::vector<std::pair<std::string, std::string>>& expected) {
        // Both sides write compact JSON, so one reply reads [["r1","The Page"]]. Comparing the
        // whole text also catches extra, missing or reordered replies.
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [id, result] : expected)
            list.push_back(nlohmann::json::array({id, result}));
        return runUntil([&] { return replies(popup) == list.dump(); });
    }

    std::string inTab(const std::string& script) { return evaluate(tabView->webView(), script); }

    Profile space = makeSpace(false);
    // Destroyed in reverse order, so the tab's view goes before the tab and the model.
    std::unique_ptr<BrowserViewModel> model;
    std::shared_ptr<BrowserTab> tab;
    std::unique_ptr<BrowserWebView> tabView;
};
} // namespace

TEST_F(ExtensionPopupTest, AnEvalRunsInTheTabsPageAndRepliesWithItsId) {
    auto popup = openPopup();
    send(*popup, "{action: 'eval', script: 'document.title', id: 'r1'}");
    EXPECT_TRUE(waitForReplies(*popup, {{"r1", "The Page"}})) << replies(*popup);

    // Without an id the script runs and nothing comes back.
    send(*popup, "{action: 'eval', script: 'window.marked = \"yes\"'}");
    send(*popup, "{action: 'eval', script: '42', id: 'n'}");
    send(*popup, "{action: 'eval', script: 'true', id: 'b'}");
    send(*popup, "{action: 'eval', script: '({a: 1})', id: 'o'}");
    // Only a string result is passed on as it is: the number, the boolean and the object each come
    // back as empty text. The message without an id adds no entry.
    ASSERT_TRUE(waitForReplies(*popup, {{"r1", "The Page"}, {"n", ""}, {"b", ""}, {"o", ""}}))
        << replies(*popup);
    EXPECT_EQ(inTab("window.marked"), "yes");

    send(*popup, "{action: 'eval', script: 'throw new Error(\"boom\")', id: 'e'}");
    ASSERT_TRUE(runUntil([&] { return replies(*popup).find("\"e\"") != std::string::npos; }));
    std::string error = evaluate(popup->webView(), "got[got.length - 1][1]");
    // A search limited to position 0 checks that the text starts with the prefix.
    EXPECT_EQ(error.rfind("ERROR: ", 0), 0u) << error;
    EXPECT_NE(error.find("boom"), std::string::npos) << error;
}

// The popup keeps no space's data and hears only its own bridge; like every web view it draws
// without GL where the display's GL is drawn by the processor, as the test display's is.
TEST_F(ExtensionPopupTest, ThePopupIsOnTheDefaultSessionWithOnlyItsBridgeAndTheDisplaysDrawing) {
    // The drawing policy expected below holds only on such a display, so the test stops here on
    // any other.
    ASSERT_TRUE(DisplayGraphics::isGLProcessorDrawn());
    auto popup = openPopup();
    EXPECT_EQ(webkit_web_view_get_network_session(popup->webView()), webkit_network_session_get_default());
    EXPECT_EQ(
        webkit_settings_get_hardware_acceleration_policy(webkit_web_view_get_settings(popup->webView())),
        WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    EXPECT_EQ(evaluate(popup->webView(), "typeof webkit.messageHandlers.mivoBridge"), "object");
    EXPECT_EQ(evaluate(popup->webView(), "typeof webkit.messageHandlers.credentialsBridge"), "undefined");
    EXPECT_EQ(evaluate(popup->webView(), "typeof webkit.messageHandlers.themeColorBridge"), "undefined");
}

TEST_F(ExtensionPopupTest, HostileIdsAndResultsArriveUnchanged) {
    auto popup = openPopup();
    const std::string id = "it's \"q\" \\ </script> \u2028 ${x} `t`";
    // Pasted into a quoted script argument, this text would close the quote and set window.pwned.
    // U+2028 and U+2029 are included because older script engines end a line at them inside a
    // literal. The result is dumped twice below: once as a literal in the tab's script, and again
    // to make that script a literal in the popup's message.
    const std::string result = "a\"b\\c\nd</script>\u2029${alert(1)}'); window.pwned = 1; ('";
    // The page hands both over as data of its own message.
    evaluate(popup->webView(), "window.pwned = 0; send({action: 'eval', script: " +
                                   nlohmann::json("String(" + nlohmann::json(result).dump() + ")").dump() +
                                   ", id: " + nlohmann::json(id).dump() + "}); 'sent'");
    EXPECT_TRUE(waitForReplies(*popup, {{id, result}})) << replies(*popup);
    EXPECT_EQ(evaluate(popup->webView(), "String(window.pwned)"), "0");
}

TEST_F(ExtensionPopupTest, MalformedMessagesAreIgnored) {
    auto popup = openPopup();
    // The first three messages each break one rule: the action's exact case, a script that is a
    // string, and a message that is an object.
    send(*popup, "{action: 'EVAL', script: 'window.hit = 1', id: 'a'}");
    send(*popup, "{action: 'eval', script: 5, id: 'b'}");
    send(*popup, "'window.hit = 1'");
    // Sent last, so its reply shows that the messages before it have been dealt with, and being
    // the only reply, that they were ignored.
    send(*popup, "{action: 'eval', script: 'window.done = 1', id: 'last'}");
    ASSERT_TRUE(waitForReplies(*popup, {{"last", ""}})) << replies(*popup);
    EXPECT_EQ(inTab("String(window.hit)"), "undefined");
}

TEST_F(ExtensionPopupTest, APageWithoutACallbackSeesNoError) {
    // This page defines no __mivoCallback, so a reply that called it unchecked would raise an
    // error counted in `errors`.
    auto popup = openPopup("<html><body><script>window.errors = 0;"
                           "window.onerror = function () { errors++; };</script></body></html>");
    evaluate(popup->webView(),
             "webkit.messageHandlers.mivoBridge.postMessage({action: 'eval', script: 'window.seen = 1', "
             "id: 'r'}); 'sent'");
    // Shows that the script has run in the tab; the drain after it lets the reply reach the popup
    // before the errors are read.
    ASSERT_TRUE(runUntil([&] { return inTab("String(window.seen)") == "1"; }));
    drainMainLoop();
    EXPECT_EQ(evaluate(popup->webView(), "String(errors)"), "0");
}

TEST_F(ExtensionPopupTest, ThePopupNavigatesNowhereAndOpensNoWindow) {
    std::string other = server.url("/other");
    auto popup = openPopup(std::string(kPopupPage) + "<a id='away' href='" + other + "'>away</a>" +
                           "<a id='relative' href='page'>relative</a>");
    // Covers navigation by script, an absolute and a relative link, a new window, a subframe, a
    // reload and a move within the page, all in one popup, so an earlier attempt must not open the
    // way for a later one.
    for (const std::string& action :
         {"location.href = '" + other + "'", std::string("document.getElementById('away').click()"),
          std::string("document.getElementById('relative').click()"), "window.open('" + other + "')",
          "var f = document.createElement('iframe'); f.src = '" + other + "'; document.body.appendChild(f)",
          std::string("location.reload()"), std::string("location.hash = 'elsewhere'")}) {
        evaluate(popup->webView(), action + "; 'done'");
        drainMainLoop();
    }
    // A load started by the browser itself is refused as well.
    webkit_web_view_load_uri(popup->webView(), other.c_str());
    drainMainLoop();
    // Waits a full second for a request that must not come; false is the good result here.
    EXPECT_FALSE(runUntil([&] { return server.hits("/other") > 0; }, 1.0));
    // The address stays exactly about:blank, so even the hash change was refused.
    EXPECT_EQ(std::string(webkit_web_view_get_uri(popup->webView())), "about:blank");
    EXPECT_TRUE(popup->showsItsOwnPage());
    EXPECT_EQ(inTab("String(window.hit)"), "undefined");

    // Its own page keeps its bridge.
    send(*popup, "{action: 'eval', script: 'document.title', id: 'still'}");
    EXPECT_TRUE(waitForReplies(*popup, {{"still", "The Page"}})) << replies(*popup);
}

TEST_F(ExtensionPopupTest, AClosedTabOrAGoneWebViewRunsNothing) {
    // With a second tab in the model, the popup's tab can lose focus and later be removed while
    // another remains.
    model->addNewTab();
    auto popup = openPopup();
    int closed = 0;
    popup->tabClosed.connect([&] { ++closed; });

    model->setActiveTabId(model->tabs()[1]->id());
    // Switching to another tab is not closing: the signal is tied to the popup's own tab being
    // removed.
    EXPECT_EQ(closed, 0);
    model->removeTab(tab->id());
    EXPECT_EQ(closed, 1);
    // The canvas has not torn the tab's web view down yet: the popup still runs nothing.
    send(*popup, "{action: 'eval', script: 'window.hit = 1', id: 'x'}");
    drainMainLoop();
    EXPECT_EQ(inTab("String(window.hit)"), "undefined");
    EXPECT_EQ(replies(*popup), "[]");
    model->addNewTab();
    // A later change to the tab list must not report the same closing again.
    EXPECT_EQ(closed, 1);
}

TEST_F(ExtensionPopupTest, ATabWithoutItsWebViewRunsNothing) {
    auto popup = openPopup();
    // The extra reference keeps the engine's view alive after its BrowserWebView is gone, so the
    // test can still look into the page and see that nothing ran there.
    auto kept = GObjectPtr<WebKitWebView>::retain(tabView->webView());
    WebKitWebView* engine = kept.get();
    tabView.reset();
    send(*popup, "{action: 'eval', script: 'window.hit = 1', id: 'x'}");
    drainMainLoop();
    EXPECT_EQ(replies(*popup), "[]");
    EXPECT_EQ(evaluate(engine, "String(window.hit)"), "undefined");
}

TEST_F(ExtensionPopupTest, RepliesAfterThePopupClosedAreDropped) {
    auto popup = openPopup();
    // The tab's page is busy long enough for the popup to close before the script ends.
    send(*popup, "{action: 'eval', id: 'late', script: '(function () { var t = Date.now(); "
                 "while (Date.now() - t < 300) {} window.lateDone = 1; return \"late\"; })()'}");
    // Destroys the popup with its evaluation still under way, so the result later finds no popup
    // to reply to.
    popup.reset();
    // The flag is set just before the script returns; the drain that follows lets the result
    // arrive. There is nothing left to compare: the test passes if handling that result does not
    // touch the destroyed popup.
    ASSERT_TRUE(runUntil([&] { return inTab("String(window.lateDone)") == "1"; }));
    drainMainLoop();
}
