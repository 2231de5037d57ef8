/*
 * Opens real web views on pages served by the fixture and checks which scripts, agent, cookies and
 * drawing policy they end up with. Each test first sets the settings, the scripts and the space's
 * record, then opens a view, and reads the result by running script in the page or by asking the
 * view's WebKit settings. The order matters: the safe mode test shows that a view keeps the
 * scripts it was opened with when the setting changes later. The fixture's blocker and extensions
 * count how often they were applied.
 */
#include "WebViewFixture.h"

#include "Models/Settings/UserAgents.h"
#include "Models/Spaces/ProfileCoding.h"
#include "Platform/Graphics/DisplayGraphics.h"
#include "Views/WebView/UserAgent.h"
#include "support/LogCapture.h"

namespace {
class ConfigurationTest : public WebViewFixture {};

TEST_F(ConfigurationTest, DefaultsRunPageScriptsAndAttachBlockerAndNoSafeModeScript) {
    // The script is supplied although safe mode is off, so its absence from the page shows that it
    // was held back and not merely missing.
    scripts.safeModePolicy = "window.__safe = 1;";
    server.page("/", "<title>before</title><script>document.title = 'ran'</script>");
    auto tab = makeTab(server.url("/"));
    auto view = openLoaded(makeSpace(), tab);
    // Polled, as the title set by the script may reach the tab after the load has ended.
    EXPECT_TRUE(runUntil([&] { return tab->title() == "ran"; }));
    EXPECT_EQ(extensions.applied, 1);
    EXPECT_EQ(blocker.applied, 1);
    // typeof answers "undefined" for a name that was never set, where reading a bare undeclared
    // name would throw.
    EXPECT_EQ(evaluate(view->webView(), "typeof window.__safe"), "undefined");
    EXPECT_TRUE(webkit_settings_get_enable_webgl(webkit_web_view_get_settings(view->webView())));
}

// The test display's GL is drawn by the processor (a virtual display, forced software GL): a
// tab draws without GL there until it is first shown, and through GL from then on, also hidden
// again. Pages still get WebGL and a 2D canvas.
TEST_F(ConfigurationTest, ProcessorDrawnGLDrawsUnseenTabsDirectlyAndSeenOnesThroughGL) {
    // The policies below hold for such a display only, so on another one the test stops here.
    ASSERT_TRUE(DisplayGraphics::isGLProcessorDrawn());
    server.page("/", "<title>canvas</title><canvas id=c></canvas>");
    auto tab = makeTab(server.url("/"));
    auto view = open(makeSpace(), tab);
    view->set_opacity(0); // as a hidden tab is: never drawn
    ASSERT_TRUE(waitForUri(view->webView(), server.url("/")));
    auto policy = [&] {
        return webkit_settings_get_hardware_acceleration_policy(
            webkit_web_view_get_settings(view->webView()));
    };
    EXPECT_EQ(policy(), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    // getContext gives an object or null; !! and String make that "true" or "false" for the
    // comparison. WebGL is asked of a new canvas because a canvas that has handed out one kind of
    // context returns null for the other.
    EXPECT_EQ(evaluate(view->webView(), "String(!!document.createElement('canvas').getContext('webgl'))"),
              "true");
    EXPECT_EQ(evaluate(view->webView(), "String(!!document.getElementById('c').getContext('2d'))"), "true");

    view->set_opacity(1);
    EXPECT_TRUE(runUntil([&] { return policy() == WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS; }));
    view->set_opacity(0);
    // Gives a switch back to drawing without GL the time to happen, so the check below would
    // notice it.
    drainMainLoop();
    EXPECT_EQ(policy(), WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS)
        << "a tab once seen keeps drawing through GL";
}

TEST_F(ConfigurationTest, UserAgentComesFromTheSpaceElseTheSetting) {
    struct Case {
        bool customEnabled;
        std::string customText;
        std::string spaceAgent;
        std::string expected;
    };
    // Asked of the engine, so the expected texts do not depend on its version.
    const std::string engine = engineDefaultUserAgent();
    // The order of choice: the space's own agent wins, even over an enabled custom one; then the
    // custom text, if its switch is on; then the engine's default with " MivoBrowser" added.
    // "Ignored/1" is stored with the switch off and therefore has no effect.
    const std::vector<Case> cases = {
        {false, "", "", engine + " MivoBrowser"}, {false, "Ignored/1", "", engine + " MivoBrowser"},
        {true, "Custom/2.0", "", "Custom/2.0"},   {true, "Custom/2.0", "Space/3.0", "Space/3.0"},
        {false, "", "Space/3.0", "Space/3.0"},
    };
    for (const auto& c : cases) {
        settings.setCustomUserAgentEnabled(c.customEnabled);
        settings.setGlobalCustomUserAgent(c.customText);
        EXPECT_EQ(receivedUserAgent(makeSpace(true, c.spaceAgent)), c.expected)
            << c.customText << c.spaceAgent;
    }
}

// The engine refuses some agents outright and sends its own: what a user types or a stored record
// holds is sent with each run of control characters as one blank and no blanks at its ends, and
// an agent that still cannot be sent gives way to the default one, with nothing on the console.
TEST_F(ConfigurationTest, AnAgentIsSentCleanedOrGivesWayToTheDefault) {
    struct Case {
        bool customEnabled;
        std::string customText;
        std::string spaceAgent; // as the space's stored record holds it
        std::string expected;
    };
    const std::string engine = engineDefaultUserAgent();
    // There are two different fallbacks. Text that cleans down to nothing, such as "\n\t ", counts
    // as no agent and gives the engine's default with its suffix. Text that is left but cannot be
    // sent, such as the one with an unclosed bracket, gives kDefaultDesktopUserAgent. A space's
    // agent that cannot be sent goes to that default too, and not to the enabled "Custom/2.0".
    const std::vector<Case> cases = {
        {true, "MivoCheck/1.0\nSecond/2.0", "", "MivoCheck/1.0 Second/2.0"},
        {true, "\r\nPasted/1.0 (Test;\tLine)\r\n", "", "Pasted/1.0 (Test; Line)"},
        {true, "  Padded/1.0  ", "", "Padded/1.0"},
        {true, "Mivo \u2605/1.0", "", kDefaultDesktopUserAgent},
        {true, "Broken/1.0 (unclosed", "", kDefaultDesktopUserAgent},
        {true, "\n\t ", "", engine + " MivoBrowser"},
        {false, "", "Space/3.0\r\n(Stored; Line)\n", "Space/3.0 (Stored; Line)"},
        {false, "", "Caf\u00E9/1.0", kDefaultDesktopUserAgent},
        {true, "Custom/2.0", "Space/ (no version)", kDefaultDesktopUserAgent},
        // The engine checks nested comments by recursion: nested this deep, it runs out of stack.
        {true, "Deep/1.0 " + std::string(200000, '(') + std::string(200000, ')'), "",
         kDefaultDesktopUserAgent},
    };
    // In place before the first case, so that the empty list expected at the end covers the whole
    // loop.
    LogCapture engineLog(nullptr);
    for (const auto& c : cases) {
        settings.setCustomUserAgentEnabled(c.customEnabled);
        settings.setGlobalCustomUserAgent(c.customText);
        Profile stored = makeSpace(true, c.spaceAgent);
        // Sends the record through its stored form and back, since control characters in an agent
        // must survive there to reach the cleaning.
        Profile space = ProfileCoding::decodeProfiles(*ProfileCoding::encodeProfiles({stored})).value().at(0);
        EXPECT_EQ(receivedUserAgent(space), c.expected)
            << '"' << c.customText << "\" \"" << c.spaceAgent << '"';
    }
    EXPECT_EQ(engineLog.messages(), std::vector<std::string>{});
}

TEST_F(ConfigurationTest, BlockerIsAskedOnlyWhenBlockingIsOn) {
    settings.setBlockTrackers(false);
    // The settings are changed between two openings: the first view leaves the blocker's count at
    // 0, the second raises it to 1.
    auto off = open(makeSpace(), makeTab(std::nullopt));
    EXPECT_EQ(blocker.applied, 0);
    EXPECT_EQ(extensions.applied, 1);
    settings.setBlockTrackers(true);
    auto on = open(makeSpace(), makeTab(std::nullopt));
    EXPECT_EQ(blocker.applied, 1);
}

TEST_F(ConfigurationTest, JavaScriptSwitchStopsOnlyThePagesOwnScripts) {
    settings.setIsJavaScriptEnabled(false);
    scripts.captureAndTheme = "window.__injected = 'yes';";
    server.page("/", "<title>page</title><script>window.__inline = 1; document.title = 'ran'</script>");
    auto tab = makeTab(server.url("/"));
    auto view = openLoaded(makeSpace(), tab);
    // The switch stops the inline script, so the title stays "page" and not "ran". The fixture's
    // injected script, the message handler and the test's own evaluations must still work.
    EXPECT_EQ(evaluate(view->webView(), "typeof window.__inline"), "undefined");
    EXPECT_EQ(evaluate(view->webView(), "window.__injected"), "yes");
    EXPECT_EQ(evaluate(view->webView(), "typeof window.webkit.messageHandlers.credentialsBridge"), "object");
    EXPECT_EQ(tab->title(), "page");
}

TEST_F(ConfigurationTest, SafeModeAddsItsScriptAndTurnsWebGlOff) {
    settings.setSafeMode(true);
    scripts.safeModePolicy = "window.__safe = 1;";
    server.page("/", "<title>safe</title>");
    auto view = openLoaded(makeSpace(), makeTab(server.url("/")));
    EXPECT_EQ(evaluate(view->webView(), "String(window.__safe)"), "1");
    EXPECT_FALSE(webkit_settings_get_enable_webgl(webkit_web_view_get_settings(view->webView())));

    settings.setSafeMode(false);
    // The page's reload starts after the script has answered.
    LoadEndWatch reloaded(view->webView());
    // The watch is made before this call so that the end of the reload cannot slip by unseen. The
    // text after the call is the script's answer, which evaluate waits for.
    EXPECT_EQ(evaluate(view->webView(), "location.reload(); 'reloading'"), "reloading");
    ASSERT_TRUE(reloaded.waitEnded());
    // Safe mode is off by now, yet the script runs again: a reload keeps the scripts the view was
    // opened with.
    EXPECT_EQ(evaluate(view->webView(), "String(window.__safe)"), "1");
}

TEST_F(ConfigurationTest, PersistentSpaceSharesCookiesAndEphemeralTabsShareNone) {
    server.page("/set", "<script>document.cookie = 'k=v; path=/'</script><title>set</title>");
    server.page("/read", "<title>read</title>");
    // Both tabs belong to one space in each round. The second reads "k=v" in the persistent space
    // and nothing in the ephemeral one, where even tabs of the same space keep their cookies
    // apart.
    for (bool persistent : {true, false}) {
        Profile space = makeSpace(persistent);
        auto first = openLoaded(space, makeTab(server.url("/set")));
        auto second = openLoaded(space, makeTab(server.url("/read")));
        EXPECT_EQ(evaluate(second->webView(), "document.cookie"), persistent ? "k=v" : "") << persistent;
    }
}

TEST_F(ConfigurationTest, SpaceUserAgentFollowsNewRecordsButNotTheEmptyText) {
    Profile space = makeSpace(true, "First/1");
    auto view = open(space, makeTab(std::nullopt));
    auto agent = [&] {
        return std::string(webkit_settings_get_user_agent(webkit_web_view_get_settings(view->webView())));
    };
    EXPECT_EQ(agent(), "First/1");
    space.userAgent = "Second/2";
    view->applyUserAgent(space);
    EXPECT_EQ(agent(), "Second/2");
    // An empty agent in a new record leaves an open view as it is: "First/1" becomes "Second/2"
    // and then stays.
    space.userAgent = "";
    view->applyUserAgent(space);
    EXPECT_EQ(agent(), "Second/2");
}

TEST_F(ConfigurationTest, TabWithoutAddressLoadsNothing) {
    auto tab = makeTab(std::nullopt);
    auto view = open(makeSpace(), tab);
    // A load begun late would show up during this drain, before the address is checked.
    drainMainLoop();
    EXPECT_EQ(webkit_web_view_get_uri(view->webView()), nullptr);
    EXPECT_FALSE(tab->url());
}
} // namespace
