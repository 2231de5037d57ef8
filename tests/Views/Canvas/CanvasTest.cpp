/*
 * Opens canvases with live web views on a loopback server and checks that state held by tabs, the
 * vault and the settings reaches the widgets, and that clicks on the widgets reach the tabs. Some
 * tests let a page cause the change, which takes time and is awaited with runUntil or waitForUri;
 * others set it on the model and read the widgets straight away. Where something must be gone or
 * must not have happened, drainMainLoop usually runs first, because widgets can leave on a later
 * turn of the main loop.
 */
#include "BrowsingCanvasFixture.h"

#include "Views/Canvas/AddressChip.h"
#include "Views/Canvas/CommandBarOverlay.h"
#include "Views/Canvas/PopupBanner.h"
#include "Views/Canvas/WebPanel.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/ToolbarButton.h"

#include <gtkmm/entry.h>

namespace {
// A page that asks for a pop-up as soon as it runs.
std::string openerPage(const std::string& target) {
    // The target goes into a single-quoted script string as it is, so a quote inside it must
    // arrive already escaped. The call runs without any click by the user, and so ends as the
    // tab's pending pop-up.
    return "<title>opener</title><script>window.open(" + std::string("'") + target + "');</script>";
}

class CanvasTest : public BrowsingCanvasFixture {
protected:
    // Only pages are set up here. Tests open their own canvases, since some must first add a page,
    // mount the canvases or turn on HTTPS-only.
    void SetUp() override {
        server.page("/a", "<title>Alpha</title>");
        server.page("/b", "<title>Beta</title>");
        server.page("/target", "<title>Target</title>");
    }
    static std::shared_ptr<BrowserTab> active(FloatingWebCanvas& canvas) {
        return canvas.viewModel()->activeTab();
    }
    // The tab must have a view in this canvas, as the result of the lookup is used directly.
    WebKitWebView* engineOf(FloatingWebCanvas& canvas, const BrowserTab& tab) {
        return canvas.tabViews().viewOf(tab)->webView();
    }
};

TEST_F(CanvasTest, AllowedPopupLoadsInTheSameTabAndBlockOnlyClears) {
    server.page("/opener", openerPage("/target"));
    FloatingWebCanvas& canvas = openCanvas({server.url("/opener")});
    auto tab = active(canvas);
    ASSERT_TRUE(runUntil([&] { return tab->pendingPopup().has_value(); }));
    ASSERT_TRUE(canvas.showsPopupBanner());
    auto* host = dynamic_cast<Gtk::Label*>(find(canvas, "PopupBannerHost"));
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->get_text(), "127.0.0.1");

    clickButton(find(canvas, "PopupBannerBlock"));
    EXPECT_FALSE(tab->pendingPopup());
    EXPECT_FALSE(canvas.showsPopupBanner());
    drainMainLoop();
    // The server counts requests itself, so zero also rules out a load that no widget would show.
    EXPECT_EQ(server.hits("/target"), 0);
    EXPECT_EQ(find(canvas, "PopupBanner"), nullptr);

    // Loading the page again runs its script again and raises a new request: Block settled the one
    // request and left no lasting refusal behind.
    tab->reload();
    ASSERT_TRUE(runUntil([&] { return tab->pendingPopup().has_value(); }));
    clickButton(find(canvas, "PopupBannerAllow"));
    EXPECT_FALSE(tab->pendingPopup());
    EXPECT_TRUE(waitForUri(engineOf(canvas, *tab), server.url("/target")));
    // One hit and one tab together show that Allow loaded the target once, in the tab that asked,
    // without opening another.
    EXPECT_EQ(server.hits("/target"), 1);
    EXPECT_EQ(canvas.viewModel()->tabs().size(), 1u);
}

TEST_F(CanvasTest, PopupOfAnotherSchemeActsAsBlock) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")});
    auto tab = active(canvas);
    WebKitWebView* engine = engineOf(canvas, *tab);
    // The requests are set on the tab directly, so the test does not depend on which of these
    // schemes the engine would report. Each address parses, which leaves its scheme as the reason
    // for the refusal.
    for (const char* address :
         {"javascript:document.title='ran'", "data:text/html,<title>ran</title>", "file:///etc/hostname",
          "blob:http://127.0.0.1/0b6a6e6c-0a3c-4f59-9d43-0d7c7c8e6b1a"}) {
        auto url = Url::parse(address);
        ASSERT_TRUE(url) << address;
        tab->setPendingPopup(PopupRequest{Uuid::random(), *url, address});
        ASSERT_TRUE(canvas.showsPopupBanner()) << address;
        clickButton(find(canvas, "PopupBannerAllow"));
        EXPECT_FALSE(tab->pendingPopup()) << address;
        drainMainLoop();
        // A script or data page that ran would change the title to "ran"; a file or blob load
        // would show in the address instead, so both are checked. The tab is shared by all four
        // rounds, so each must leave Alpha in place for the next.
        EXPECT_EQ(evaluate(engine, "document.title"), "Alpha") << address;
        EXPECT_EQ(webkit_web_view_get_uri(engine), server.url("/a")) << address;
    }
}

TEST_F(CanvasTest, PageAskingForAJavascriptPopupGetsNothingRun) {
    // In the page this reads \'ran\', which keeps the inner quotes from ending the string given to
    // window.open.
    server.page("/opener", openerPage("javascript:document.title=\\'ran\\'"));
    FloatingWebCanvas& canvas = openCanvas({server.url("/opener")});
    auto tab = active(canvas);
    WebKitWebView* engine = engineOf(canvas, *tab);
    // The engine may or may not report such a request; when it does, Allow runs nothing.
    runUntil([&] { return tab->pendingPopup().has_value(); }, 2);
    // With no report there is no banner to click, and the checks below must hold all the same:
    // nothing pending, and the title still the one from the page's own markup.
    if (canvas.showsPopupBanner())
        clickButton(find(canvas, "PopupBannerAllow"));
    drainMainLoop();
    EXPECT_FALSE(tab->pendingPopup());
    EXPECT_EQ(evaluate(engine, "document.title"), "opener");
}

TEST_F(CanvasTest, AllowedPopupStillGoesThroughHttpsOnly) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")});
    auto tab = active(canvas);
    WebKitWebView* engine = engineOf(canvas, *tab);
    // Turned on only once the canvas has its http page; set earlier, it would send that first
    // address over TLS as well.
    settings.setHttpsOnlyMode(true);
    tab->setPendingPopup(PopupRequest{Uuid::random(), *Url::parse(server.url("/target")), "127.0.0.1"});
    clickButton(find(canvas, "PopupBannerAllow"));
    // The upgraded address is tried over TLS, which the plain loopback server never answers.
    std::string upgraded = "https" + server.url("/target").substr(4);
    // The engine can return a null address, which must not reach the string comparison.
    EXPECT_TRUE(runUntil([&] {
        const char* uri = webkit_web_view_get_uri(engine);
        return uri && uri == upgraded;
    }));
    // No answer will end this attempt, so it is stopped by hand. The hit count then shows that the
    // target was not fetched in the clear.
    webkit_web_view_stop_loading(engine);
    drainMainLoop();
    EXPECT_EQ(server.hits("/target"), 0);
}

TEST_F(CanvasTest, PopupBannerFollowsTheActiveTab) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a"), server.url("/b")});
    auto hidden = canvas.viewModel()->tabs()[1];
    // The request belongs to a tab in the background, so it waits there unseen; making that tab
    // active is enough to bring up the banner, with no new request.
    hidden->setPendingPopup(PopupRequest{Uuid::random(), *Url::parse(server.url("/target")), "127.0.0.1"});
    EXPECT_FALSE(canvas.showsPopupBanner());
    canvas.viewModel()->setActiveTabId(hidden->id());
    EXPECT_TRUE(canvas.showsPopupBanner());
    clickButton(find(canvas, "PopupBannerAllow"));
    EXPECT_TRUE(waitForUri(engineOf(canvas, *hidden), server.url("/target")));
    // The first tab keeps its page, so Allow acted on the tab that asked and not on its neighbour.
    EXPECT_EQ(evaluate(engineOf(canvas, *canvas.viewModel()->tabs()[0]), "document.title"), "Alpha");
}

TEST_F(CanvasTest, CredentialBannerShowsOnlyInItsOwnSpace) {
    mountCanvases();
    FloatingWebCanvas& a = openCanvas({server.url("/a")}, "A");
    FloatingWebCanvas& b = openCanvas({server.url("/b")}, "B");
    // The login carries the id of its space, and each canvas compares that with its own. Which
    // canvas is on show plays no part, as the checks after showOnly confirm.
    vault.setPendingCredential(PendingCredential{a.spaceID(), "example.com", "ana", "secret-1"});
    EXPECT_TRUE(a.showsCredentialBanner());
    EXPECT_FALSE(b.showsCredentialBanner());
    EXPECT_NE(find(a, "CredentialBanner"), nullptr);
    EXPECT_EQ(find(b, "CredentialBanner"), nullptr);

    // Hidden while another space is shown, it stays pending and is there on return.
    showOnly(&b);
    EXPECT_TRUE(a.showsCredentialBanner());
    showOnly(&a);
    EXPECT_NE(find(a, "CredentialBanner"), nullptr);

    // The vault holds one pending login at a time: setting one for B replaces A's without A's
    // having been settled, so A's banner must go as B's appears.
    vault.setPendingCredential(PendingCredential{b.spaceID(), "example.org", "bo", "secret-2"});
    drainMainLoop();
    EXPECT_FALSE(a.showsCredentialBanner());
    EXPECT_EQ(find(a, "CredentialBanner"), nullptr);
    EXPECT_TRUE(b.showsCredentialBanner());
    vault.setPendingCredential(std::nullopt);
    drainMainLoop();
    EXPECT_EQ(find(b, "CredentialBanner"), nullptr);
}

TEST_F(CanvasTest, AddressChipShowsTheActiveTabsState) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a"), server.url("/b")});
    TabStrip& strip = canvas.tabStrip();
    AddressChip& chip = strip.addressChip();
    auto tab = active(canvas);
    EXPECT_TRUE(chip.get_visible());
    EXPECT_EQ(chip.lock().symbol(), "lock.open.fill");
    EXPECT_EQ(chip.host().get_text(), "127.0.0.1");

    // The model's address gives the host; the lock closes only over a page that came over TLS.
    tab->setUrl(Url::parse("https://example.com/path"));
    EXPECT_EQ(chip.lock().symbol(), "lock.open.fill");
    EXPECT_EQ(chip.host().get_text(), "example.com");
    // No page comes over TLS in this test; the flag is set by hand to show that the chip reacts to
    // it apart from the address.
    tab->setHasSecurePage(true);
    EXPECT_EQ(chip.lock().symbol(), "lock.fill");
    // The flag is not set back here, yet the lock opens: without an https address it does not
    // close.
    tab->setUrl(Url::parse("about:blank"));
    EXPECT_EQ(chip.lock().symbol(), "lock.open.fill");
    EXPECT_EQ(chip.host().get_text(), "Search or enter URL");
    // A long host is cut, never widening the strip.
    tab->setUrl(Url::parse("https://" + std::string(300, 'a') + ".example.com/"));
    EXPECT_EQ(chip.host().get_ellipsize(), Pango::EllipsizeMode::END);
    EXPECT_LT(chip.get_width(), 400);

    // Another tab: the chip follows it.
    canvas.viewModel()->setActiveTabId(canvas.viewModel()->tabs()[1]->id());
    // The second tab's address was never touched, so the loopback host returns in place of the
    // long one.
    EXPECT_EQ(chip.host().get_text(), "127.0.0.1");

    // No page: an empty panel, no chip and no navigation, the other tools stay.
    canvas.viewModel()->setActiveTabId(Uuid::random());
    drainMainLoop();
    // An id that no tab has leaves the list without an active tab. Both tabs stay listed and keep
    // their views, which are only made fully transparent.
    EXPECT_EQ(canvas.tabViews().activeView(), nullptr);
    for (const auto& listed : canvas.viewModel()->tabs())
        EXPECT_EQ(canvas.tabViews().viewOf(*listed)->get_opacity(), 0);
    EXPECT_FALSE(chip.get_visible());
    // Unlike get_visible, is_visible also asks the parents, so a button counts as hidden when the
    // box around it is.
    EXPECT_FALSE(strip.backButton().is_visible());
    EXPECT_FALSE(strip.reloadButton().is_visible());
    EXPECT_TRUE(strip.downloadsButton().is_visible());
    EXPECT_TRUE(strip.extensionsButton().is_visible());
    EXPECT_TRUE(strip.shieldButton().is_visible());
    EXPECT_TRUE(strip.spaceName().is_visible());
    EXPECT_EQ(strip.spaceName().get_text(), "Work");
    // The bar opens only with an active tab, but the flag stays set.
    clickButton(&chip);
    notifications.postOpenCommandBar();
    EXPECT_TRUE(canvas.showCommandBar());
    EXPECT_EQ(canvas.commandBar(), nullptr);
    // The flag left set above opens the bar as soon as a tab is active again, with no further
    // click or notice.
    canvas.viewModel()->setActiveTabId(canvas.viewModel()->tabs()[0]->id());
    ASSERT_NE(canvas.commandBar(), nullptr);
}

// With HTTPS-only on, a typed http address is tried over TLS, which the plain loopback server
// never answers: the panel stays blank under the https address, and the lock stays open.
TEST_F(CanvasTest, HttpsOnlyRefusalLeavesTheLockOpen) {
    settings.setHttpsOnlyMode(true);
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")}, "Work", false);
    auto tab = active(canvas);
    AddressChip& chip = canvas.tabStrip().addressChip();
    std::string upgraded = "https" + server.url("/a").substr(4);
    // The tab's address is awaited here and not a page, because none will ever be shown.
    ASSERT_TRUE(runUntil([&] { return tab->url() && tab->url()->string() == upgraded; }));
    drainMainLoop();
    EXPECT_EQ(chip.host().get_text(), "127.0.0.1");
    EXPECT_EQ(chip.lock().symbol(), "lock.open.fill");
    EXPECT_EQ(server.hits("/a"), 0);

    // A page shown over http, then an address refused over https: the http page stays, open.
    settings.setHttpsOnlyMode(false);
    // With the mode off this loads in the clear, giving the tab a real http page to hold on to
    // during the refusal that follows.
    tab->load(*Url::parse(server.url("/b")));
    ASSERT_TRUE(waitForUri(engineOf(canvas, *tab), server.url("/b")));
    settings.setHttpsOnlyMode(true);
    tab->load(*Url::parse(server.url("/target")));
    // The address now says https while the page shown is still /b over http. A lock judged by the
    // address alone would close here.
    ASSERT_TRUE(runUntil([&] { return tab->url() && tab->url()->scheme() == "https"; }));
    drainMainLoop();
    EXPECT_EQ(chip.lock().symbol(), "lock.open.fill");
}

TEST_F(CanvasTest, TheLockClosesOverAPageThatCameOverTls) {
    LoopbackServer secure(0, LoopbackServer::Scheme::https);
    secure.page("/s", "<title>Secure</title>");
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")});
    auto tab = active(canvas);
    WebKitWebView* engine = engineOf(canvas, *tab);
    // The exception must be in place before the load, and for the same host as in the server's
    // address; otherwise the load could end in a certificate error and the page never arrive.
    webkit_network_session_allow_tls_certificate_for_host(webkit_web_view_get_network_session(engine),
                                                          secure.certificate(), "127.0.0.1");
    AddressChip& chip = canvas.tabStrip().addressChip();
    tab->load(*Url::parse(secure.url("/s")));
    ASSERT_TRUE(waitForUri(engine, secure.url("/s")));
    drainMainLoop();
    EXPECT_EQ(chip.lock().symbol(), "lock.fill");

    // A load that fails keeps the page, and its lock.
    LoadEndWatch failed(engine);
    // The watch is made before the load starts, so that even a quick failure is not missed. Once
    // it has failed, the tab's address must be back at the page still shown, not at the refused
    // one.
    tab->load(*Url::parse("https" + refusedAddress().substr(4)));
    ASSERT_TRUE(failed.waitEnded());
    drainMainLoop();
    EXPECT_EQ(tab->url()->string(), secure.url("/s"));
    EXPECT_EQ(chip.lock().symbol(), "lock.fill");

    tab->load(*Url::parse(server.url("/b")));
    ASSERT_TRUE(waitForUri(engine, server.url("/b")));
    drainMainLoop();
    EXPECT_EQ(chip.lock().symbol(), "lock.open.fill");
}

TEST_F(CanvasTest, PanelTintFollowsTheActivePagesThemeColour) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a"), server.url("/b")});
    Gdk::RGBA space = hexToColor("#7B5CFA");
    // The pages here declare no theme colour, so the panel begins with the colour of its space.
    EXPECT_TRUE(canvas.webPanel().tint() == space);
    auto tab = active(canvas);
    tab->setThemeColor(RgbaColor{0.9, 0.1, 0.2, 1});
    EXPECT_TRUE(canvas.webPanel().tint() == Gdk::RGBA(0.9, 0.1, 0.2, 1));
    // Another tab without a theme colour gives the space tint back.
    canvas.viewModel()->setActiveTabId(canvas.viewModel()->tabs()[1]->id());
    // The first tab still has its red; the tint goes back because the colour belongs to a tab and
    // not to the panel.
    EXPECT_TRUE(canvas.webPanel().tint() == space);
}

TEST_F(CanvasTest, ManagedCanvasGoesWithItsParentAndPoolsItsWebViews) {
    Profile space = makeSpace();
    space.savedTabs = {{Uuid::random(), server.url("/a"), ""}, {Uuid::random(), server.url("/b"), ""}};
    auto list = std::make_shared<BrowserViewModel>(space);
    // A managed canvas is owned by the parent it is appended to, so taking it off the shelf lets
    // it be destroyed and the pointer must not be used after that. The list is held by the test as
    // well and outlives it.
    auto* canvas =
        Gtk::make_managed<FloatingWebCanvas>(space.id, list, canvasServices, windowState, downloadsPanel);
    shelf->append(*canvas);
    ASSERT_TRUE(waitUntilShown(canvas->tabViews().viewOf(*list->tabs()[1])->webView(), server.url("/b")));
    // An open bar and a pending login make the canvas go while it has overlays up and still
    // listens to notices and the vault.
    notifications.postOpenCommandBar();
    vault.setPendingCredential(PendingCredential{space.id, "example.com", "ana", "pw"});
    shelf->remove(*canvas);
    // Its views may go a moment after it is taken out, on a later turn of the main loop.
    EXPECT_TRUE(runUntil([&] { return pool.idleCount(space.id) == 2u; })) << pool.idleCount(space.id);
    // Both web views are now idle in the pool, one for each tab, so the tab must no longer point
    // at one that may be handed out again.
    EXPECT_FALSE(list->tabs()[0]->webView());
    // Notices after it went reach nothing.
    notifications.postOpenCommandBar();
    vault.setPendingCredential(std::nullopt);
}

TEST_F(CanvasTest, ChipOpensTheCommandBarAndFocusGoesBackToThePage) {
    mountCanvases();
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")});
    // Kept from before the bar opens, so the last check can tell that the focus returns to this
    // very view.
    auto* page = canvas.tabViews().activeView();
    showOnly(&canvas);
    clickButton(&canvas.tabStrip().addressChip());
    ASSERT_NE(canvas.commandBar(), nullptr);
    EXPECT_EQ(canvas.commandBar()->field().get_text(), Glib::ustring(server.url("/a")));
    EXPECT_TRUE(holds(canvas.commandBar()->field(), focus()));
    // The close is asked for through the bar's own signal, not by setting the flag, which tests
    // the way from the bar back to the canvas.
    canvas.commandBar()->closeRequested.emit();
    EXPECT_FALSE(canvas.showCommandBar());
    drainMainLoop();
    EXPECT_EQ(find(canvas, "CommandBarLayer"), nullptr);
    EXPECT_TRUE(holds(*page, focus()));
}
} // namespace

TEST_F(CanvasTest, OnlyTheBannersBodiesTakeClicks) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")});
    auto tab = active(canvas);
    tab->setPendingPopup(PopupRequest{Uuid::random(), *Url::parse(server.url("/target")), "127.0.0.1"});
    vault.setPendingCredential(PendingCredential{canvas.spaceID(), "example.com", "ana", "secret-1"});
    drainMainLoop();
    BrowserWebView* page = canvas.tabViews().activeView();
    ASSERT_NE(page, nullptr);
    // A pick returns the innermost widget at a point, often a child of the one meant, so a
    // descendant counts as a hit too.
    auto within = [](Gtk::Widget* picked, Gtk::Widget& widget) {
        return picked && (picked == &widget || picked->is_ancestor(widget));
    };
    for (const char* name : {"PopupBanner", "CredentialBanner"}) {
        auto* banner = find<BannerChrome>(canvas, name);
        ASSERT_NE(banner, nullptr) << name;
        // Before layout the body has no width, and the points worked out from its bounds would
        // mean nothing.
        ASSERT_TRUE(runUntil([&] { return banner->body().get_width() > 0; })) << name;
        graphene_rect_t body;
        ASSERT_TRUE(
            gtk_widget_compute_bounds(GTK_WIDGET(banner->body().gobj()), GTK_WIDGET(canvas.gobj()), &body))
            << name;
        // Points are in canvas coordinates. For a body starting at 400 and 300 wide, picks at 370
        // and 730 must reach the page, and one at 406 the banner.
        double middle = body.origin.y + body.size.height / 2;
        ASSERT_GT(banner->get_width(), body.size.width) << name << ": the banner is wider than its body";
        EXPECT_TRUE(within(canvas.pick(body.origin.x - 30, middle), *page)) << name << ": beside the body";
        EXPECT_TRUE(within(canvas.pick(body.origin.x + body.size.width + 30, middle), *page))
            << name << ": on the other side";
        EXPECT_TRUE(within(canvas.pick(body.origin.x + 6, middle), *banner)) << name << ": on the body";
    }
}
