#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/ExtensionManager.h"
#include "Models/Extensions/TestExtension.h"
#include "Models/Farm/FarmExtensionManager.h"
#include "Platform/Json.h"
#include "Platform/ScriptLiteral.h"
#include "Views/WebView/EngineUserContent.h"
#include "Views/WebView/TestWebView.h"
#include "support/LoopbackServer.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>

namespace {
// Put into every frame before the farm's scripts: timers run `scale` times sooner and are
// listed, fired callbacks and console lines are counted, page errors and uses of markup setters
// are collected, so timed behaviour is seen without waiting for it.
std::string pageProbe(int scale) {
    return "(function(){var scale=" + std::to_string(scale) + R"(;
window.__timers=[];window.__fired=0;window.__errors=[];window.__logs=[];window.__markup=0;
window.addEventListener('error',function(e){window.__errors.push(String(e.message));});
function scaled(real,kind){return function(fn,ms){window.__timers.push(kind+':'+ms);
  return real.call(window,function(){fn();window.__fired++;},ms/scale);};}
window.setTimeout=scaled(window.setTimeout,'timeout');
window.setInterval=scaled(window.setInterval,'interval');
var log=console.log;console.log=function(){window.__logs.push(Array.prototype.slice.call(arguments));
  return log.apply(console,arguments);};
['innerHTML','outerHTML'].forEach(function(name){
  var d=Object.getOwnPropertyDescriptor(Element.prototype,name);
  Object.defineProperty(Element.prototype,name,{configurable:true,get:d.get,
    set:function(v){window.__markup++;d.set.call(this,v);}});});
})();)";
}

MivoExtension styleRecord(const std::string& id, const std::string& css,
                          MivoExtension::RunAt runAt = MivoExtension::RunAt::documentEnd) {
    auto record = extension(id, runAt);
    record.css = css;
    return record;
}

std::string quoted(const std::string& text) {
    return *scriptLiteral(text);
}

void addScripts(TestWebView& page, const std::vector<UserScript>& scripts) {
    EngineUserContent content(page.contentManager());
    for (const auto& script : scripts)
        content.addScript(script);
}

class FarmExtensionScriptsTest : public testing::Test {
protected:
    // Switches exactly these catalogue records on and puts the probe and their scripts into the page's
    // content manager, `times` over.
    void inject(TestWebView& page, const std::vector<std::string>& ids, int scale = 100, int times = 1) {
        FarmExtensionManager manager(home.preferences());
        for (const auto& record : manager.extensions())
            if (record.isEnabled != (std::find(ids.begin(), ids.end(), record.id) != ids.end()))
                manager.toggleEnabled(record.id);
        EngineUserContent content(page.contentManager());
        content.addScript({pageProbe(scale), UserScript::Time::documentStart, true, ""});
        for (int i = 0; i < times; ++i)
            manager.apply(content, {});
    }
    // Shows the web view in a phone-sized window, so the engine draws and animates its page.
    void show(TestWebView& page) {
        GtkWidget* window = gtk_window_new();
        gtk_window_set_default_size(GTK_WINDOW(window), 390, 844);
        gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(page.view()));
        gtk_window_present(GTK_WINDOW(window));
        m_windows.push_back(window);
    }
    void TearDown() override {
        for (GtkWidget* window : m_windows)
            gtk_window_destroy(GTK_WINDOW(window));
        drainMainLoop();
    }
    // Waits until `count` more timer callbacks have fired in the page.
    bool waitForFired(TestWebView& page, int count) {
        int start = std::stoi(page.evaluate("String(window.__fired)").value_or("0"));
        return page.waitFor("String(window.__fired >= " + std::to_string(start + count) + ")", "true");
    }

    TempHome home;
    LoopbackServer server;

private:
    std::vector<GtkWidget*> m_windows;
};
} // namespace

TEST_F(FarmExtensionScriptsTest, StylesArriveLiterallyWhateverTheirIdAndCss) {
    const std::string css = "p { color: rgb(1, 2, 3); } /* ` \\ ${window.pwned=1} '\" </style><script>"
                            "window.pwned=2</script> \\u0041 */";
    const std::string ids[] = {
        "x.plain",
        "x'\";window.pwned=3;//",
        "x`${window.pwned=4}`",
        "x</style><script>window.pwned=5</script>",
        "x\\\"\\u0041\n",
    };
    std::vector<MivoExtension> records;
    for (const auto& id : ids)
        records.push_back(styleRecord(id, css));
    // At document start a page has no head yet; the style still lands.
    records.push_back(
        styleRecord("x.early", "body { margin-left: 17px; }", MivoExtension::RunAt::documentStart));
    home.preferences().setData(FarmExtensionManager::storageKey, *ExtensionCoding::encodeList(records));
    FarmExtensionManager manager(home.preferences());

    server.page("/", "<html><head></head><body><p id=p>text</p></body></html>");
    TestWebView page;
    // Applied twice over, as after a phone re-applies its scripts: still one style per record.
    EngineUserContent content(page.contentManager());
    manager.apply(content, {});
    manager.apply(content, {});
    ASSERT_TRUE(page.load(server.url("/")));

    EXPECT_EQ(page.evaluate("getComputedStyle(document.getElementById('p')).color"), "rgb(1, 2, 3)");
    for (const auto& id : ids) {
        auto elementId = quoted(ExtensionManager::styleElementId(id, FarmExtensionManager::styleIdPrefix));
        EXPECT_EQ(
            page.evaluate(
                "String(Array.from(document.querySelectorAll('style')).filter(function(s){return s.id==" +
                elementId + "}).length)"),
            "1")
            << id;
        EXPECT_EQ(page.evaluate("document.getElementById(" + elementId + ").textContent"), css) << id;
    }
    EXPECT_EQ(page.evaluate("String(window.pwned)"), "undefined");
    EXPECT_EQ(page.evaluate("String(document.querySelectorAll('script').length)"), "0");
    EXPECT_EQ(page.evaluate("getComputedStyle(document.body).marginLeft"), "17px");
    EXPECT_EQ(page.evaluate("String(!!document.getElementById('__mf_x_early__'))"), "true");
}

TEST_F(FarmExtensionScriptsTest, AutoRefreshReloadsThirtySecondsAfterEachLoad) {
    server.page("/", "<html><body>phone</body></html>");
    {
        // At the real pace nothing reloads during the test; injected twice, one timer is armed.
        TestWebView page;
        inject(page, {"mivo.farm.autorefresh"}, 1, 2);
        ASSERT_TRUE(page.load(server.url("/")));
        EXPECT_EQ(page.evaluate("JSON.stringify(window.__timers)"), "[\"timeout:30000\"]");
        EXPECT_EQ(page.evaluate("String(window.__mfarm_autorefresh__)"), "true");
    }
    TestWebView page;
    inject(page, {"mivo.farm.autorefresh"});
    int before = server.hits("/");
    ASSERT_TRUE(page.load(server.url("/")));
    EXPECT_TRUE(runUntil([&] { return server.hits("/") >= before + 3; }));
}

TEST_F(FarmExtensionScriptsTest, StatusOverlayShowsHostTimeAndCookiesInEveryFrame) {
    server.page("/", "<html><body><p>phone</p><iframe src='/frame'></iframe></body></html>");
    server.page("/frame", "<html><body>frame</body></html>");
    TestWebView page;
    inject(page, {"mivo.farm.statusoverlay"}, 100, 2);
    ASSERT_TRUE(page.load(server.url("/")));

    const std::string spans = "JSON.stringify(Array.from(document.getElementById('__mfarm_hud__').children)"
                              ".map(function(s){return [s.tagName, s.style.color, s.textContent]}))";
    ASSERT_TRUE(page.waitFor("String(!!document.getElementById('__mfarm_hud__'))", "true"));
    EXPECT_EQ(page.evaluate("String(document.querySelectorAll('#__mfarm_hud__').length)"), "1");
    auto first = Json::parse(page.evaluate(spans).value_or("")).value_or(Json::Value());
    ASSERT_EQ(first.size(), 4u) << first;
    EXPECT_EQ(first[0], Json::Value({"SPAN", "rgb(48, 209, 88)", "\u25CF"}));
    EXPECT_EQ(first[1], Json::Value({"SPAN", "rgba(255, 255, 255, 0.55)", "127.0.0.1"}));
    EXPECT_EQ(first[2][1], "rgb(255, 159, 10)");
    EXPECT_EQ(first[3], Json::Value({"SPAN", "rgba(255, 255, 255, 0.35)", "0 ck"}));
    std::string firstMs = first[2][2];
    ASSERT_GE(firstMs.size(), 3u);
    EXPECT_EQ(firstMs.substr(firstMs.size() - 2), "ms");

    // Later updates count cookies and time from the script's start.
    page.evaluate("document.cookie='a=1'; document.cookie='b=2'; ''");
    ASSERT_TRUE(page.waitFor("document.getElementById('__mfarm_hud__').children[3].textContent", "2 ck"));
    auto later = Json::parse(page.evaluate(spans).value_or("")).value_or(Json::Value());
    EXPECT_GT(std::stoi(later[2][2].get<std::string>()), std::stoi(firstMs));
    EXPECT_EQ(page.evaluate("String(window.__markup)"), "0") << "spans are built as text, not markup";

    EXPECT_TRUE(page.waitFor("String(!!document.querySelector('iframe').contentDocument"
                             ".getElementById('__mfarm_hud__'))",
                             "true"));
}

TEST_F(FarmExtensionScriptsTest, StatusOverlayShowsADashForAnEmptyHost) {
    TestWebView page;
    inject(page, {"mivo.farm.statusoverlay"});
    webkit_web_view_load_html(page.view(), "<html><body>local</body></html>", nullptr);
    EXPECT_TRUE(page.waitFor("document.getElementById('__mfarm_hud__').children[1].textContent", "\u2014"));
}

TEST_F(FarmExtensionScriptsTest, OverlayAndMonitorLeaveADocumentWithoutBodyAlone) {
    server.page("/image.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                "<text>captcha access denied</text></svg>",
                "image/svg+xml");
    TestWebView page;
    inject(page, {"mivo.farm.statusoverlay", "mivo.farm.sessionmonitor"});
    // A control that fails the way a careless script would, to show failures are seen.
    addScripts(page, {{"document.body.appendChild(null);", UserScript::Time::documentEnd, true, ""}});
    ASSERT_TRUE(page.load(server.url("/image.svg")));
    ASSERT_EQ(page.evaluate("String(document.body)"), "null");
    ASSERT_TRUE(waitForFired(page, 4));
    EXPECT_EQ(page.evaluate("String(window.__errors.length)"), "1")
        << *page.evaluate("String(window.__errors)");
    EXPECT_EQ(page.evaluate("String(!!document.getElementById('__mfarm_hud__') || "
                            "!!document.getElementById('__mfarm_alert__'))"),
              "false");
}

TEST_F(FarmExtensionScriptsTest, TapRecorderRecordsEveryClickFirst) {
    server.page("/",
                "<html><body>"
                "<a id=link class='btn primary' href='/next'>123456789 123456789 123456789 123456789 tail</a>"
                "<div id=empty style='height:10px'></div>"
                "<svg width=50 height=50><a id=svglink href='/svg'>"
                "<rect id=r class=shape width=10 height=10></rect></a></svg>"
                "<script>document.getElementById('link').addEventListener('click', function (e) {"
                "  window.seenByPage = window.__mfarm_tap__.length; e.preventDefault(); e.stopPropagation();"
                "});"
                "document.addEventListener('click', function (e) { e.preventDefault(); });</script>"
                "</body></html>");
    TestWebView page;
    inject(page, {"mivo.farm.taprecorder"}, 1, 2);
    ASSERT_TRUE(page.load(server.url("/")));
    for (const char* id : {"link", "empty", "r", "svglink"})
        page.evaluate(std::string("document.getElementById('") + id +
                      "').dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true, "
                      "clientX: 11, clientY: 20})); ''");

    EXPECT_EQ(page.evaluate("String(window.seenByPage)"), "1") << "recorded before the page's own handler";
    auto taps = Json::parse(page.evaluate("JSON.stringify(window.__mfarm_tap__)").value_or(""))
                    .value_or(Json::Value());
    ASSERT_EQ(taps.size(), 4u) << taps;
    struct Expected {
        const char* tag;
        const char* id;
        const char* cls;
        const char* txt;
        std::string href;
    };
    const Expected expected[] = {
        {"A", "link", "btn primary", "123456789 123456789 123456789 123456789", server.url("/next")},
        {"DIV", "empty", "", "", ""},
        {"rect", "r", "shape", "", ""},
        {"a", "svglink", "", "", "/svg"},
    };
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const auto& tap = taps[i];
        std::vector<std::string> keys;
        for (const auto& [key, value] : tap.items())
            keys.push_back(key);
        EXPECT_EQ(tap["x"], 11);
        EXPECT_EQ(tap["y"], 20);
        EXPECT_EQ(tap["tag"], expected[i].tag);
        EXPECT_EQ(tap["id"], expected[i].id);
        EXPECT_EQ(tap["cls"], expected[i].cls) << i;
        EXPECT_EQ(tap["txt"], expected[i].txt);
        EXPECT_EQ(tap["href"], expected[i].href) << i;
        EXPECT_TRUE(tap["ts"].is_number());
    }
    // One console line per tap: the prefix, then the record as JSON text in field order.
    EXPECT_EQ(page.evaluate("String(window.__logs.length)"), "4");
    EXPECT_EQ(page.evaluate("window.__logs[0][0]"), "[MivoFarm\u00B7Tap]");
    auto line = page.evaluate("window.__logs[0][1]").value_or("");
    EXPECT_EQ(
        line.rfind("{\"x\":11,\"y\":20,\"tag\":\"A\",\"id\":\"link\",\"cls\":\"btn primary\",\"txt\":", 0),
        0u)
        << line;
    EXPECT_EQ(*Json::parse(line), taps[0]);
}

TEST_F(FarmExtensionScriptsTest, EngagementScrollsByRandomStepsAtRandomPauses) {
    server.page("/", "<html><body><div style='height:20000px'>tall</div></body></html>");
    TestWebView page;
    // Draws, in order: amount, direction, pause, for each step; then zeros.
    addScripts(page,
               {{"(function(){var draws=[0.5,0.1,0.25,0.25,0.9,0.75];"
                 "Math.random=function(){return draws.length?draws.shift():0;};"
                 "window.__scrolls=[];var scroll=window.scrollBy;window.scrollBy=function(o){"
                 "window.__scrolls.push(JSON.stringify(o));return scroll.apply(window,arguments);};})();",
                 UserScript::Time::documentStart, true, ""}});
    // Pauses of a fifth of a second or more, so each smooth scroll gets under way.
    inject(page, {"mivo.farm.engagement"}, 10, 2);
    show(page);
    ASSERT_TRUE(page.load(server.url("/")));
    ASSERT_TRUE(page.waitFor("String(window.__scrolls.length >= 3)", "true"));
    auto scrolls = Json::parse(page.evaluate("JSON.stringify(window.__scrolls.slice(0, 3))").value_or(""));
    ASSERT_TRUE(scrolls);
    EXPECT_EQ(*scrolls, Json::Value({R"({"top":200,"left":0,"behavior":"smooth"})",
                                     R"({"top":-125,"left":0,"behavior":"smooth"})",
                                     R"({"top":50,"left":0,"behavior":"smooth"})"}));
    auto timers = Json::parse(page.evaluate("JSON.stringify(window.__timers.slice(0, 4))").value_or(""));
    EXPECT_EQ(*timers, Json::Value({"timeout:3000", "timeout:3000", "timeout:5000", "timeout:2000"}));
    EXPECT_TRUE(page.waitFor("String(window.scrollY > 0)", "true"));
}

TEST_F(FarmExtensionScriptsTest, SessionMonitorFlagsPhrasesAndCleansUpOnlyWhatItSet) {
    server.page(
        "/",
        "<html><head></head><body style='border: 3px solid blue'><p id=msg>Welcome back</p></body></html>");
    TestWebView page;
    inject(page, {"mivo.farm.sessionmonitor"}, 100, 2);
    ASSERT_TRUE(page.load(server.url("/")));
    const std::string border = "document.body.style.border";
    const std::string state = "JSON.stringify([document.querySelectorAll('#__mfarm_alert__').length,"
                              "Array.from(document.querySelectorAll('style')).filter(function(s){"
                              "return s.textContent.indexOf('@keyframes flash') >= 0}).length])";

    // No phrase: the page's own border stays.
    ASSERT_TRUE(waitForFired(page, 3));
    EXPECT_EQ(page.evaluate(border), "3px solid blue");
    EXPECT_EQ(page.evaluate(state), "[0,0]");
    EXPECT_EQ(page.evaluate("JSON.stringify(window.__timers)"), "[\"interval:5000\",\"timeout:2000\"]");

    for (int round = 0; round < 2; ++round) {
        page.evaluate("document.getElementById('msg').textContent = 'Please VERIFY you are human'; ''");
        ASSERT_TRUE(page.waitFor(state, "[1,1]"));
        EXPECT_EQ(page.evaluate(border), "8px solid rgba(255, 59, 48, 0.8)");
        EXPECT_EQ(page.evaluate("document.getElementById('__mfarm_alert__').textContent"),
                  "\u26A0\uFE0F ACTION REQUIRED \u26A0\uFE0F");
        EXPECT_EQ(page.evaluate("getComputedStyle(document.getElementById('__mfarm_alert__')).animationName"),
                  "flash");
        // Later checks that still find the phrase add nothing more.
        ASSERT_TRUE(waitForFired(page, 3));
        EXPECT_EQ(page.evaluate(state), "[1,1]");

        page.evaluate("document.getElementById('msg').textContent = 'Welcome back'; ''");
        ASSERT_TRUE(page.waitFor(state, "[0,1]"));
        EXPECT_EQ(page.evaluate(border), "3px solid blue");
    }
}

namespace {
TEST_F(FarmExtensionScriptsTest, SessionMonitorGivesBackEverySideOfThePagesBorder) {
    const std::vector<std::string> borders = {
        "border-left: 2px dashed green",
        "border-top: 1px solid red; border-bottom: 4px dotted blue",
        "border: 3px solid blue; border-right-color: orange",
        "border-left: 5px double purple !important; border-image: linear-gradient(red, blue) 1",
        "color: gray",
    };
    // Every side's inline value with its priority, and the border the page draws.
    const std::string probe = R"(JSON.stringify(['top','right','bottom','left'].map(function (side) {
        var s = document.body.style, c = getComputedStyle(document.body);
        return ['width','style','color'].map(function (part) {
            var name = 'border-' + side + '-' + part;
            return [s.getPropertyValue(name), s.getPropertyPriority(name), c.getPropertyValue(name)];
        });
    }).concat([document.body.style.borderImage, document.body.style.color])))";
    const std::string alarm = "String(!!document.getElementById('__mfarm_alert__'))";
    TestWebView page;
    inject(page, {"mivo.farm.sessionmonitor"});
    for (std::size_t i = 0; i < borders.size(); ++i) {
        SCOPED_TRACE(borders[i]);
        std::string path = "/page" + std::to_string(i);
        server.page(path, "<html><body style='" + borders[i] + "'><p id=msg>Welcome back</p></body></html>");
        ASSERT_TRUE(page.load(server.url(path)));
        auto before = page.evaluate(probe);
        ASSERT_TRUE(before);
        page.evaluate("document.getElementById('msg').textContent = 'Session expired'; ''");
        ASSERT_TRUE(page.waitFor(alarm, "true"));
        EXPECT_EQ(page.evaluate("document.body.style.border"), "8px solid rgba(255, 59, 48, 0.8)");
        page.evaluate("document.getElementById('msg').textContent = 'Welcome back'; ''");
        ASSERT_TRUE(page.waitFor(alarm, "false"));
        EXPECT_EQ(page.evaluate(probe), before);
    }
}
} // namespace
