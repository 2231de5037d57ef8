/*
 * Drives a command bar the way a user would: text goes into its field, then Return, Escape, the
 * clear button or the backdrop is triggered, and the outcome is read from the bar's close requests
 * and from what the tab's web view was asked to load. Most tests give the tab a recording link as
 * its web view, so addresses that no test server answers can be compared as strings; one test
 * loads real pages from the local server. A close request only raises a counter here and the bar
 * stays in the window, so a test can go on using it afterwards.
 */
#include "Views/Canvas/CommandBarOverlay.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"
#include "Views/WebView/CanvasFixture.h"

#include <gtkmm/eventcontrollerkey.h>

namespace {
const Gdk::RGBA kTint(0.48, 0.36, 0.98, 1);

// Records what the bar asks of the tab's web view, for addresses the test cannot serve.
struct RecordingLink : WebViewLink {
    std::vector<std::string> loads;
    void goBack() override {}
    void goForward() override {}
    void reload() override {}
    void stopLoading() override {}
    void load(const Url& url, double timeout) override {
        loads.push_back(url.string() + " " + std::to_string(static_cast<int>(timeout)));
    }
    // The callback is dropped uncalled, so whoever asks this link for a script's outcome never
    // hears back.
    void evaluate(const std::string&, std::function<void(const ScriptOutcome&)>) override {}
};

class CommandBarTest : public CanvasFixture {
protected:
    CommandBarTest() { settings.setBlockTrackers(false); }

    CommandBarOverlay& open(const std::shared_ptr<BrowserTab>& tab) {
        auto* bar = Gtk::make_managed<CommandBarOverlay>(tab, kTint, settings);
        // Every bar opened in a test raises the same counter, which is not reset in between: the
        // expected numbers are running totals.
        bar->closeRequested.connect([this] { ++closes; });
        return show(*bar);
    }

    // A tab at the address whose loads are only recorded.
    std::shared_ptr<BrowserTab> recordedTab(const std::optional<std::string>& address) {
        auto tab = makeTab(address);
        // All recorded tabs of a test share this one link, so their loads land in a single list in
        // the order they were made. The fixture keeps its own reference to it.
        tab->setWebView(link);
        return tab;
    }

    void submit(CommandBarOverlay& bar, const std::string& text) {
        bar.field().set_text(text);
        pressReturn(bar.field());
    }

    static bool pressKey(CommandBarOverlay& bar, guint key) {
        auto* keys = controller<Gtk::EventControllerKey>(bar);
        EXPECT_TRUE(keys);
        gboolean handled = FALSE;
        // The signal is emitted straight on the bar's key controller, with hardware code 0 and no
        // modifiers, so the test does not depend on keyboard focus. The result is the handler's
        // answer: true if it consumed the key.
        g_signal_emit_by_name(keys->gobj(), "key-pressed", key, 0u, GdkModifierType(0), &handled);
        return handled;
    }

    std::shared_ptr<RecordingLink> link = std::make_shared<RecordingLink>();
    Profile space = makeSpace(false);
    int closes = 0;
};
} // namespace

TEST_F(CommandBarTest, OpensFilledWithTheTabsAddressAndFocused) {
    auto tab = recordedTab("https://secure.example/path?q=1");
    auto& bar = open(tab);
    EXPECT_EQ(std::string(bar.field().get_text()), "https://secure.example/path?q=1");
    EXPECT_EQ(bar.addressIcon().symbol(), "lock.fill");
    // The focus may sit on the text widget inside the entry instead of the entry itself, and may
    // arrive only once the main loop has run, so both are accepted and waited for.
    EXPECT_TRUE(runUntil([&] {
        auto* focus = window->get_focus();
        return focus && (focus == &bar.field() || focus->is_ancestor(bar.field()));
    }));

    // The icon follows the tab, not the text.
    bar.field().set_text("http://typed.example/");
    EXPECT_EQ(bar.addressIcon().symbol(), "lock.fill");
    // Plain http gets the same magnifier as a tab without an address; https gets the lock.
    tab->setUrl(Url::parse("http://plain.example/"));
    EXPECT_EQ(bar.addressIcon().symbol(), "magnifyingglass");

    auto& none = open(recordedTab(std::nullopt));
    EXPECT_EQ(std::string(none.field().get_text()), "");
    EXPECT_EQ(none.addressIcon().symbol(), "magnifyingglass");
    EXPECT_FALSE(none.clearButton().get_visible());
}

TEST_F(CommandBarTest, ReturnLoadsTheTypedAddressIntoTheTabAndCloses) {
    server.page("/first", "<title>first</title>");
    server.page("/second", "<title>second</title>");
    auto tab = makeTab(server.url("/first"));
    auto view = openLoaded(space, tab);
    auto& bar = open(tab);
    EXPECT_EQ(bar.addressIcon().symbol(), "magnifyingglass");
    // The blanks and the line break around the address must neither turn it into a search nor keep
    // it from loading.
    submit(bar, "  " + server.url("/second") + "\n");
    // The close request comes during the submit, before the new page has arrived; the load is
    // waited for separately.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(waitForUri(view->webView(), server.url("/second")));
    EXPECT_EQ(server.hits("/second"), 1);
}

TEST_F(CommandBarTest, SearchesGoToTheChosenEngineWithTheTextAsTyped) {
    auto tab = recordedTab("https://start.example/");
    settings.setDefaultSearchEngine(SearchEngine::duckduckgo);
    // Reserved characters are percent-encoded: & becomes %26, + becomes %2B, = becomes %3D and a
    // space %20. Left as it is, "&tbm=isch" would reach the engine as a parameter of its own
    // instead of as searched text.
    submit(open(tab), "AT&T c++ x&tbm=isch");
    settings.setDefaultSearchEngine(SearchEngine::bing);
    submit(open(tab), "a.b is down");
    submit(open(tab), "example.org");
    EXPECT_EQ(link->loads, (std::vector<std::string>{
                               "https://duckduckgo.com/?q=AT%26T%20c%2B%2B%20x%26tbm%3Disch 60",
                               "https://www.bing.com/search?q=a.b%20is%20down 60",
                               "https://example.org 60",
                           }));
    EXPECT_EQ(closes, 3);
}

TEST_F(CommandBarTest, BlankControlAndUnparsableTextsLoadNothingButClose) {
    auto tab = recordedTab("https://start.example/");
    // Nothing at all, blanks alone, a tab character within a word, a line separator within an
    // address and an unclosed bracket around a host: none of them may fall back to a search.
    for (const std::string& text : {std::string(""), std::string("  \t "), std::string("a.b\tc"),
                                    std::string("http://a.b/\u2028x"), std::string("https://[::1")})
        submit(open(tab), text);
    // The streamed front() is evaluated only when the expectation fails, and then the list has an
    // entry.
    EXPECT_TRUE(link->loads.empty()) << link->loads.front();
    EXPECT_EQ(closes, 5);

    // A tab whose web view is gone loads nothing either.
    auto orphan = makeTab("https://start.example/");
    submit(open(orphan), "example.org");
    EXPECT_EQ(closes, 6);
}

TEST_F(CommandBarTest, EscapeAndTheBackdropCloseWithoutLoading) {
    auto tab = recordedTab("https://start.example/");
    auto& bar = open(tab);
    bar.field().set_text("example.org");
    // An ordinary key is reported as not handled, which leaves it for the field to type.
    EXPECT_FALSE(pressKey(bar, GDK_KEY_a));
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(pressKey(bar, GDK_KEY_Escape));
    EXPECT_EQ(closes, 1);
    click(bar.backdrop());
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(link->loads.empty());
}

TEST_F(CommandBarTest, TheClearButtonEmptiesTheFieldAndKeepsTheBarOpen) {
    auto& bar = open(recordedTab("https://start.example/"));
    ASSERT_TRUE(bar.clearButton().get_visible());
    EXPECT_TRUE(press(bar.clearButton()));
    EXPECT_EQ(std::string(bar.field().get_text()), "");
    EXPECT_FALSE(bar.clearButton().get_visible());
    EXPECT_EQ(closes, 0);
    // The button's visibility follows the text, so it comes back with the first letter typed after
    // clearing.
    bar.field().set_text("x");
    EXPECT_TRUE(bar.clearButton().get_visible());
}

TEST_F(CommandBarTest, ANewActiveTabTakesTheLoadAndTheTextStays) {
    auto first = recordedTab("https://first.example/");
    auto second = recordedTab("http://second.example/");
    auto& bar = open(first);
    bar.field().set_text("typed.example");
    bar.setTab(second);
    EXPECT_EQ(std::string(bar.field().get_text()), "typed.example");
    EXPECT_EQ(bar.addressIcon().symbol(), "magnifyingglass");
    // Called directly, navigate() loads without asking to close, so the count below stays 0;
    // submitting with Return does both.
    bar.navigate();
    EXPECT_EQ(link->loads, (std::vector<std::string>{"https://typed.example 60"}));
    EXPECT_EQ(closes, 0);
}

TEST_F(CommandBarTest, TheBarStandsBelowTheTopAtMost580Wide) {
    window->set_default_size(1400, 800);
    auto& bar = open(recordedTab("https://start.example/"));
    // Bounds taken before the window has its new size would be zero or those of a narrower layout.
    // At 1000 or more there is room to spare, so the bar's width is set by its own limit and not
    // by the window.
    ASSERT_TRUE(runUntil([&] { return bar.get_width() >= 1000 && bar.bar().get_width() > 0; }));
    drainMainLoop();
    graphene_rect_t bounds;
    ASSERT_TRUE(gtk_widget_compute_bounds(GTK_WIDGET(bar.bar().gobj()), GTK_WIDGET(bar.gobj()), &bounds));
    EXPECT_EQ(static_cast<int>(bounds.size.width), 580);
    EXPECT_EQ(static_cast<int>(bounds.origin.y), 138);
    // The bar is centred, give or take a pixel of rounding: in an overlay 1400 wide it starts at
    // 410, and 410 + 290 = 700.
    EXPECT_NEAR(bounds.origin.x + bounds.size.width / 2, bar.get_width() / 2.0, 1);
}

TEST_F(CommandBarTest, AClickBesideTheBarReachesTheBackdrop) {
    window->set_default_size(1400, 800);
    auto& bar = open(recordedTab("https://start.example/"));
    ASSERT_TRUE(runUntil([&] { return bar.get_width() >= 1000 && bar.bar().get_width() > 0; }));
    drainMainLoop();
    graphene_rect_t bounds;
    ASSERT_TRUE(gtk_widget_compute_bounds(GTK_WIDGET(bar.bar().gobj()), GTK_WIDGET(bar.gobj()), &bounds));
    double middle = bounds.origin.y + bounds.size.height / 2;
    // pick() finds the widget a pointer at that spot would reach. Were the bar's container to take
    // clicks across the full width, these spots beside it would no longer close the bar.
    EXPECT_EQ(bar.pick(bounds.origin.x - 30, middle), &bar.backdrop());
    EXPECT_EQ(bar.pick(bounds.origin.x + bounds.size.width + 30, middle), &bar.backdrop());
    Gtk::Widget* onBar = bar.pick(bounds.origin.x + 4, middle);
    EXPECT_TRUE(onBar && (onBar == &bar.bar() || onBar->is_ancestor(bar.bar())));
}
