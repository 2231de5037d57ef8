/*
 * Loads real pages to check that what the ad block and extension managers hand to
 * EngineUserContent takes effect in the engine. Both tests keep one order: the manager is ready, a
 * fresh web view is made, the manager is applied to its content manager, and only then the page
 * loads. Blocking is judged by the requests that reach the server, scripts and styles by
 * evaluating in the page.
 */
#include "Views/WebView/EngineUserContent.h"
#include "Models/ContentBlocker/AdBlockManagerFixture.h"
#include "Models/Extensions/ExtensionManagerFixture.h"
#include "Platform/Url.h"
#include "Views/WebView/TestWebView.h"

TEST_F(AdBlockManagerTest, BlocksListedHostsInARealPage) {
    // Each address is answered by the loopback server acting as the page's proxy; the paths
    // tell the loads apart.
    const std::vector<std::string> blocked = {
        "http://doubleclick.net/ad.png",   "http://tracker.test/t.png", "http://odd(name.test/o.png",
        "http://xn--bcher-kva.test/b.png", "http://t.co/tco.png",       "http://x.t.co/sub.png",
        "http://T.Co:8080/port.png",       "http://a.b.t.co/deep.png",
    };
    // Near misses of the blocked hosts: trackerXtest would match if the dot in tracker.test were a
    // pattern's wildcard, xt.co ends in t.co without being a subdomain, and t.co.example only
    // begins with it. Others carry t.co in the query or path, outside the host.
    const std::vector<std::string> allowed = {
        "http://ok.test/ok.png",
        "http://trackerXtest/x.png",
        "http://loopback.test/l.png",
        "http://microsoft.com/ms.png",
        "http://example.com/query.png?q=t.co",
        "http://example.com/t.co/path.png",
        "http://t.com/tcom.png",
        "http://xt.co/xt.png",
        "http://t.co.example/suffix.png",
    };
    // Hits are counted by path alone, so each address in the two lists needs a path of its own.
    auto pathOf = [](const std::string& address) { return Url::parse(address)->path(); };
    std::string html = "<html><body>";
    for (const auto& list : {blocked, allowed})
        for (const auto& address : list) {
            html += "<img src='" + address + "'>";
            // Blocked images are served too, so a request that slips through is counted.
            server.page(pathOf(address), "png", "image/png");
        }
    server.page("/", html + "</body></html>");

    auto manager = start();
    ASSERT_EQ(sorted(manager->compiledIdentifiers()), kBoth);
    auto onPrint = manager->fingerprint();

    // A new web view with what the manager puts into one now, showing the page.
    auto loadPage = [&] {
        TestWebView page;
        page.useProxy(server.url("/"));
        EngineUserContent content(page.contentManager());
        // The rules must be in place before the load, or the page's images could be requested
        // without them.
        manager->apply(content);
        return page.load(server.url("/"));
    };
    ASSERT_TRUE(loadPage());
    for (const auto& address : blocked)
        EXPECT_EQ(server.hits(pathOf(address)), 0) << address;
    for (const auto& address : allowed)
        EXPECT_EQ(server.hits(pathOf(address)), 1) << address;

    manager->setIsEnabled(false);
    // Different content to apply has to give a different fingerprint.
    EXPECT_NE(manager->fingerprint(), onPrint);
    ASSERT_TRUE(loadPage());
    // Hits add up over both loads: none from the first and one from this.
    for (const auto& address : blocked)
        EXPECT_EQ(server.hits(pathOf(address)), 1) << address;
}

TEST_F(ExtensionManagerTest, NewWebViewRunsEnabledScriptsAndStyles) {
    LoopbackServer server;
    server.page("/", "<html><head><title>t</title></head><body><p id=p>text</p></body></html>");

    auto both = extension("x.both");
    // The script appends to the old value, so running twice would give "jsjs" instead of "js".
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
    // Stored before the manager is built on the same preferences.
    store({both, early, onDemand, disabled});
    ExtensionManager manager(home.preferences());

    TestWebView page;
    EngineUserContent content(page.contentManager());
    manager.apply(content);
    ASSERT_TRUE(page.load(server.url("/")));
    EXPECT_TRUE(page.waitFor("getComputedStyle(document.getElementById('p')).color", "rgb(1, 2, 3)"));
    // The dot in "x.both" becomes an underscore in the element's id. Comparing the whole text
    // shows that no character of the style was lost or escaped twice.
    EXPECT_EQ(page.evaluate("document.getElementById('__mivo_ext_x_both__').textContent"), *both.css);
    EXPECT_EQ(page.evaluate("String(window.pwned)"), "undefined");
    EXPECT_EQ(page.evaluate("document.body.dataset.order"), "js");
    // A document-start style lands on the root element, as the page has no head yet.
    EXPECT_EQ(page.evaluate("getComputedStyle(document.body).marginLeft"), "17px");
    EXPECT_EQ(page.evaluate("String(!!document.getElementById('__mivo_ext_x_early__'))"), "true");
    // Each window property that was never set reads "undefined", so the two join to this.
    EXPECT_EQ(page.evaluate("String(window.ranOnDemand) + String(window.ranDisabled)"), "undefinedundefined");
}
