/*
 * Drives the tab strip through a real canvas window and checks that what it draws follows the
 * objects behind it: the extension manager, ad blocker, download list, window state and tab list.
 * A test opens a canvas with pages from the local server, takes the strip from it, then changes a
 * manager or clicks a widget and reads both sides back. The managers belong to the fixture and are
 * shared by the canvases of one test, so a change can show in several of them. Effects that need
 * layout, a page load or deferred work are read after runUntil or drainMainLoop, others straight
 * after the call.
 */
#include "BrowsingCanvasFixture.h"

#include "Models/Extensions/PinnedExtensions.h"
#include "Models/Extensions/TestExtension.h"
#include "Views/Canvas/AddressChip.h"
#include "Views/Canvas/PinnedExtensionButton.h"
#include "Views/Canvas/PinnedRow.h"
#include "Views/Canvas/TabPill.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/SymbolIcons.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/ToolbarButton.h"
#include "support/LogCapture.h"
#include "support/RenderedWidget.h"
#include "support/WidgetBounds.h"

#include <gtkmm/window.h>

#include <algorithm>

namespace {
// The script writes the id into the page title, so a test can tell from the title alone that this
// extension ran: id "off" gives "ran off". Leaving out the popup keeps popupHTML unset, which
// makes a click run the script instead of opening a popover.
MivoExtension onDemand(const std::string& id, bool pinned, std::optional<std::string> popup = std::nullopt) {
    MivoExtension record = extension(id, MivoExtension::RunAt::onDemand, false);
    record.js = "document.title = 'ran " + id + "';";
    record.popupHTML = std::move(popup);
    record.isPinned = pinned;
    return record;
}

class TabStripTest : public BrowsingCanvasFixture {
protected:
    // Registered before the test body runs, because openCanvas is given these addresses and starts
    // from them.
    void SetUp() override {
        server.page("/a", "<title>Alpha</title>");
        server.page("/b", "<title>Beta</title>");
    }
    // Keeps the row's own order, so comparing the result with a list checks the order of the
    // buttons as well as which are there.
    std::vector<std::string> pinnedIds(TabStrip& strip) const {
        std::vector<std::string> ids;
        for (auto* button : strip.pinnedRow().buttons())
            ids.push_back(button->extensionId());
        return ids;
    }
    // Gives nullptr when no button carries the id. The pointer is borrowed from the row: once that
    // extension is unpinned its button is gone, and the pointer must not be used again.
    PinnedExtensionButton* pinned(TabStrip& strip, const std::string& id) const {
        for (auto* button : strip.pinnedRow().buttons())
            if (button->extensionId() == id)
                return button;
        return nullptr;
    }
};

TEST_F(TabStripTest, PinnedOnDemandExtensionsGetButtonsThatRunInTheActiveTab) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")});
    TabStrip& strip = canvas.tabStrip();
    MivoExtension atStart = onDemand("start", true);
    // Still pinned, so its absence from the row below can come only from its run time.
    atStart.runAt = MivoExtension::RunAt::documentStart;
    MivoExtension odd = onDemand("odd", true);
    odd.icon = "no.such.symbol";
    odd.name = "<b>Bold</b> & co";
    // Four records cover both conditions for a button. "start" is pinned but not on demand,
    // "unpinned" is on demand but not pinned, and "off" and "odd" meet both, so those two remain,
    // in the order they were installed.
    for (const auto& extension : {onDemand("off", true), atStart, onDemand("unpinned", false), odd})
        extensionManager.install(extension);
    EXPECT_EQ(pinnedIds(strip), (std::vector<std::string>{"off", "odd"}));
    // Its name is plain text, its unknown symbol the fallback icon.
    EXPECT_EQ(pinned(strip, "odd")->button().get_tooltip_text(), "<b>Bold</b> & co");
    EXPECT_EQ(SymbolIcons::iconName(pinned(strip, "odd")->symbol().symbol()), SymbolIcons::fallbackIcon);

    // Not enabled, it still runs when clicked, in the active tab's page.
    clickButton(&pinned(strip, "off")->button());
    auto tab = canvas.viewModel()->activeTab();
    // The script runs in the web engine, apart from this thread's click, so the title is polled
    // until it changes from the page's own.
    EXPECT_TRUE(runUntil(
        [&] { return evaluate(canvas.tabViews().viewOf(*tab)->webView(), "document.title") == "ran off"; }));

    // Unpinning removes the button; the others keep theirs.
    PinnedExtensionButton* kept = pinned(strip, "odd");
    extensionManager.togglePinned("off");
    EXPECT_EQ(pinnedIds(strip), (std::vector<std::string>{"odd"}));
    // Compares addresses, not ids: a row rebuilt from scratch would list the same id but hold a
    // new widget.
    EXPECT_EQ(pinned(strip, "odd"), kept);
}

TEST_F(TabStripTest, APopupComesAndGoesWithoutAToolkitAssertion) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")});
    TabStrip& strip = canvas.tabStrip();
    extensionManager.install(onDemand("e", true, "<p>e</p>"));
    PinnedExtensionButton* e = pinned(strip, "e");
    // An assertion that ends the test, since the loop dereferences the pointer and waits for a
    // popover.
    ASSERT_TRUE(e && e->hasPopup());
    LogCapture toolkit("Gtk");
    // Closed by its button, dismissed by the toolkit, and unpinned while open.
    for (int way = 0; way < 3; ++way) {
        // A click focuses the button. (The toolkit asserts when a popover opens in a window
        // that has no focus at all.)
        e->button().grab_focus();
        // This click must open the popover, so each pass has to leave it closed; were it still
        // open, the click would close it and the next check would fail.
        clickButton(&e->button());
        ASSERT_TRUE(e->popupShown());
        ASSERT_NE(e->popover()->get_child(), nullptr);
        // Unpinning has to be the last way tried. It removes the button, so a further pass could
        // not use it, and the check after the branches asks the row instead of the button for the
        // same reason.
        if (way == 0)
            clickButton(&e->button());
        else if (way == 1)
            e->popover()->popdown();
        else
            extensionManager.togglePinned("e");
        // Runs work the toolkit has put off, so that a message logged late is still captured
        // before the messages are read at the end.
        drainMainLoop();
        EXPECT_EQ(strip.pinnedRow().activePopupExt(), std::nullopt) << way;
    }
    EXPECT_EQ(toolkit.messages(), std::vector<std::string>{});
}

TEST_F(TabStripTest, PopupButtonsToggleAndSwitchTheirPopovers) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")});
    TabStrip& strip = canvas.tabStrip();
    extensionManager.install(onDemand("e", true, "<p>e</p>"));
    extensionManager.install(onDemand("f", true, "<p>f</p>"));
    PinnedExtensionButton* e = pinned(strip, "e");
    PinnedExtensionButton* f = pinned(strip, "f");
    ASSERT_TRUE(e && f && e->hasPopup() && f->hasPopup());

    clickButton(&e->button());
    EXPECT_TRUE(e->popupShown());
    EXPECT_EQ(strip.pinnedRow().activePopupExt(), "e");
    ASSERT_NE(e->popover()->get_child(), nullptr);
    EXPECT_EQ(e->popover()->get_child()->get_name(), "ExtensionPopupView");
    clickButton(&e->button());
    EXPECT_FALSE(e->popupShown());
    EXPECT_EQ(strip.pinnedRow().activePopupExt(), std::nullopt);
    // Its page goes with the popover.
    EXPECT_EQ(e->popover()->get_child(), nullptr);

    clickButton(&e->button());
    // Clicked while the other popover is open: the row tracks a single active popup, so opening
    // this one has to close the first.
    clickButton(&f->button());
    EXPECT_FALSE(e->popupShown());
    EXPECT_TRUE(f->popupShown());
    EXPECT_EQ(strip.pinnedRow().activePopupExt(), "f");
    // Dismissed by the platform, the state follows.
    f->popover()->popdown();
    EXPECT_EQ(strip.pinnedRow().activePopupExt(), std::nullopt);

    // Unpinned while open, its button and popover go.
    clickButton(&e->button());
    extensionManager.togglePinned("e");
    EXPECT_EQ(pinnedIds(strip), (std::vector<std::string>{"f"}));
    EXPECT_EQ(strip.pinnedRow().activePopupExt(), std::nullopt);
    drainMainLoop();

    // Without an active tab the popover opens empty.
    canvas.viewModel()->setActiveTabId(Uuid::random());
    clickButton(&f->button());
    EXPECT_TRUE(f->popupShown());
    EXPECT_EQ(f->popover()->get_child(), nullptr);
}

TEST_F(TabStripTest, TheShieldIsStruckThroughWhileTheBlockerIsOff) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")});
    TabStrip& strip = canvas.tabStrip();
    // The strip's symbol drawn large and opaque, in a window of its own. The bottom-right corner of
    // its square lies outside any shield's outline: only a stroke across the shield reaches it.
    auto cornerInk = [&](const std::string& symbol) {
        Gtk::Window window;
        window.set_decorated(false);
        SymbolView view(symbol, 32, Gdk::RGBA(0, 0, 0, 1));
        view.set_size_request(32, 32);
        window.set_child(view);
        window.present();
        // Until the view is mapped and has its width there is nothing laid out to render.
        EXPECT_TRUE(runUntil([&] { return view.get_mapped() && view.get_width() == 32; }));
        drainMainLoop();
        RenderedWidget picture(view);
        int ink = 0;
        for (int i = 27; i < 31; ++i)
            ink = std::max(ink, picture.at(i, i).alpha);
        // Saves the picture whenever the corner is not clearly inked, which includes the plain
        // shield in a passing run.
        if (ink < 128)
            picture.savePng(testing::TempDir() + "shield-" + symbol + ".png");
        // The view is declared after the window and so is destroyed before it; it is detached here
        // while both still exist.
        window.unset_child();
        return ink;
    };
    // Clicks only when the state differs from the wanted one, so the loop works from either
    // starting state. If the blocker starts on, one click turns it off for the first pass and
    // another turns it on for the second.
    for (bool on : {false, true}) {
        if (adBlock.isEnabled() != on)
            clickButton(&strip.shieldButton());
        ASSERT_EQ(adBlock.isEnabled(), on);
        std::string symbol = strip.shieldSymbol().symbol();
        EXPECT_EQ(symbol, on ? "shield.checkered" : "shield.slash");
        // The two limits lie apart on purpose of the check: a corner alpha from 32 to 127 fails
        // for both symbols, so a faint smudge passes as neither.
        if (on)
            EXPECT_LT(cornerInk(symbol), 32) << symbol;
        else
            EXPECT_GE(cornerInk(symbol), 128) << symbol;
    }
}

TEST_F(TabStripTest, ToolsFollowTheirManagers) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a"), server.url("/b")}, "<i>Work</i>");
    TabStrip& strip = canvas.tabStrip();
    // The name given to the canvas holds tags, which must come out as typed characters and not as
    // italics.
    EXPECT_EQ(strip.spaceName().get_text(), "<i>Work</i>");
    EXPECT_FALSE(strip.spaceName().get_use_markup());
    EXPECT_EQ(strip.spaceName().get_ellipsize(), Pango::EllipsizeMode::END);

    // Extensions badge.
    for (const auto& extension : MivoExtension::builtIns())
        if (extension.isEnabled)
            extensionManager.toggleEnabled(extension.id);
    // With the enabled built-ins switched off the count is zero, and the badge hides instead of
    // showing "0". Enabling the first three below then gives exactly "3", whatever was enabled at
    // the start.
    EXPECT_FALSE(strip.extensionsBadge().get_visible());
    // The literal is a float like the value returned; a double 0.22 would not compare equal to it.
    EXPECT_EQ(strip.extensionsSymbol().color().get_alpha(), 0.22f);
    for (std::size_t i = 0; i < 3; ++i)
        extensionManager.toggleEnabled(MivoExtension::builtIns()[i].id);
    EXPECT_TRUE(strip.extensionsBadge().get_visible());
    EXPECT_EQ(strip.extensionsBadge().get_text(), "3");

    // Shield.
    bool on = adBlock.isEnabled();
    clickButton(&strip.shieldButton());
    EXPECT_EQ(adBlock.isEnabled(), !on);
    EXPECT_EQ(strip.shieldSymbol().symbol(), on ? "shield.slash" : "shield.checkered");
    clickButton(&strip.shieldButton());
    EXPECT_EQ(adBlock.isEnabled(), on);

    // Downloads button colour and panel.
    auto item = downloadList.addDownload("file.zip", *Url::parse(server.url("/file.zip")));
    drainMainLoop();
    EXPECT_TRUE(downloadList.showPanel());
    EXPECT_TRUE(strip.downloadsButton().symbol().color() == Palette::mivoCyan.rgba());
    item->cancel();
    drainMainLoop();
    EXPECT_EQ(strip.downloadsButton().symbol().color().get_alpha(), 0.35f);
    // Selecting a tab closes the panel, the active one too.
    auto first = canvas.viewModel()->tabs()[0];
    strip.pillOf(*first)->selected.emit();
    EXPECT_FALSE(downloadList.showPanel());
    clickButton(&strip.downloadsButton());
    EXPECT_TRUE(downloadList.showPanel());
    clickButton(&strip.downloadsButton());
    EXPECT_FALSE(downloadList.showPanel());

    // Sidebar toggle: the symbol follows the window's mode, a click flips the window's sidebar.
    int toggles = 0;
    // The handler keeps the last seen visibility in its own mutable copy and adds one only when
    // that value flips. The changed signal also covers other state, so the two mode changes below
    // may fire it without counting, and the total of 1 comes from the click.
    windowState.changed.connect([&, visible = windowState.isSidebarVisible()]() mutable {
        toggles += windowState.isSidebarVisible() != visible;
        visible = windowState.isSidebarVisible();
    });
    windowState.setSidebarMode(SidebarMode::compact);
    EXPECT_EQ(strip.sidebarToggle().symbol().symbol(), "square.grid.2x2");
    windowState.setSidebarMode(SidebarMode::overlay);
    EXPECT_EQ(strip.sidebarToggle().symbol().symbol(), "rectangle.on.rectangle");
    clickButton(&strip.sidebarToggle());
    EXPECT_EQ(toggles, 1);

    // Back follows the page's history.
    EXPECT_FALSE(strip.backButton().enabled());
    // A second page gives the tab an entry to go back to. The button is polled because the load
    // finishes later.
    first->load(*Url::parse(server.url("/b")));
    EXPECT_TRUE(runUntil([&] { return strip.backButton().enabled(); }));
}

TEST_F(TabStripTest, PillsFollowTheListAndNewTabAddsOne) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a"), server.url("/b")});
    TabStrip& strip = canvas.tabStrip();
    auto list = canvas.viewModel();
    auto a = list->tabs()[0], b = list->tabs()[1];
    TabPill* pillA = strip.pillOf(*a);
    ASSERT_NE(pillA, nullptr);
    strip.pillOf(*b)->selected.emit();
    EXPECT_EQ(list->activeTabId(), b->id());

    // The target is a position counted before the tab is taken out: moving index 0 to 2 in a list
    // of two puts it at the end, turning a, b into b, a. The pill must be moved along, not made
    // again.
    list->moveTab({0}, 2);
    EXPECT_EQ(strip.pillOf(*a), pillA);
    EXPECT_EQ(strip.tabRow().get_first_child(), strip.pillOf(*b));

    clickButton(&strip.newTabButton());
    ASSERT_EQ(list->tabs().size(), 3u);
    // The button shares the row with the pills, so a new pill has to be inserted before it.
    EXPECT_EQ(strip.tabRow().get_last_child(), &strip.newTabButton());
    // Its close mark, clicked, takes the pill away from under the click.
    clickButton(find(*strip.pillOf(*a), "TabPillClose"));
    drainMainLoop();
    EXPECT_EQ(list->tabs().size(), 2u);
    EXPECT_EQ(strip.pillOf(*a), nullptr);
    EXPECT_EQ(canvas.tabViews().viewCount(), 2u);
}

TEST_F(TabStripTest, ExtensionsSheetOpensAndEveryWayOfClosingClearsItsFlag) {
    FloatingWebCanvas& canvas = openCanvas({server.url("/a")});
    TabStrip& strip = canvas.tabStrip();
    auto showExtensions = [&] { return windowState.isPresented(Presentation::extensions); };
    clickButton(&strip.extensionsButton());
    ASSERT_TRUE(showExtensions());
    // Fetched from the presenter after opening; the pointer is good for this sheet only, which is
    // why the second closing below asks for the sheet again.
    Gtk::Window* sheet = presenter.sheet(Presentation::extensions);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->get_modal());
    EXPECT_EQ(sheet->get_transient_for(), window);
    // Reads the requested size, which does not depend on the window having been laid out.
    EXPECT_EQ(find(*sheet, "ExtensionLoaderView")->property_width_request().get_value(), 520);
    EXPECT_EQ(find(*sheet, "ExtensionLoaderView")->property_height_request().get_value(), 640);

    clickButton(find(*sheet, "ExtensionLoaderClose"));
    EXPECT_FALSE(showExtensions());
    // Lets the closed sheet finish its teardown before the next one is opened.
    drainMainLoop();
    clickButton(&strip.extensionsButton());
    ASSERT_TRUE(showExtensions());
    presenter.sheet(Presentation::extensions)->close();
    EXPECT_FALSE(showExtensions());
    drainMainLoop();
    clickButton(&strip.extensionsButton());
    EXPECT_TRUE(showExtensions());
    clickButton(&strip.extensionsButton());
    EXPECT_FALSE(showExtensions());
}

TEST_F(TabStripTest, DownloadsPanelSitsInTheCornerAndItsCatcherClosesIt) {
    window->set_default_size(1200, 800);
    FloatingWebCanvas& a = openCanvas({server.url("/a")});
    FloatingWebCanvas& b = openCanvas({server.url("/b")});
    // The selected space's canvas holds the panel.
    windowState.switchTo(a.spaceID());
    ASSERT_TRUE(runUntil([&] { return windowState.selectedProfileID() == a.spaceID(); }));
    downloadList.setShowPanel(true);
    drainMainLoop();
    EXPECT_TRUE(a.showsDownloadsPanel());
    // Both canvases report the panel as shown because they follow one shared flag, even though the
    // widget itself sits in the selected canvas.
    EXPECT_TRUE(b.showsDownloadsPanel());
    Gtk::Widget* panel = find(a, "DownloadsView");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(runUntil([&] { return panel->get_width() > 0; }));
    graphene_rect_t bounds;
    ASSERT_TRUE(gtk_widget_compute_bounds(panel->gobj(), a.Gtk::Widget::gobj(), &bounds));
    EXPECT_EQ(bounds.size.width, 350);
    EXPECT_EQ(bounds.size.height, 400);
    // Bounds are relative to the canvas, with a margin of 12 at the right and bottom. In a canvas
    // 1200 wide the panel would span 838 to 1188.
    EXPECT_EQ(bounds.origin.x + bounds.size.width, a.get_width() - 12);
    EXPECT_EQ(bounds.origin.y + bounds.size.height, a.get_height() - 12);

    // While it is open the catcher covers the strip and the page, and the banners lie above it.
    vault.setPendingCredential(PendingCredential{a.spaceID(), "example.com", "ana", "pw"});
    drainMainLoop();
    Gtk::Widget* banner = find(a, "CredentialBanner");
    ASSERT_NE(banner, nullptr);
    // Asks the canvas which widget would receive a pointer event at the centre of the given one,
    // so whatever lies on top there is the answer.
    auto pickedAt = [&](Gtk::Widget& widget) {
        graphene_rect_t area = boundsIn(widget, a);
        return a.pick(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2);
    };
    // Picking yields the deepest widget, such as a label inside a button, so a descendant counts
    // as a hit on its ancestor.
    auto within = [](Gtk::Widget* picked, Gtk::Widget& ancestor) {
        return picked && (picked == &ancestor || picked->is_ancestor(ancestor));
    };
    EXPECT_TRUE(within(pickedAt(a.tabStrip().addressChip()), *find(a, "DownloadsClickCatcher")));
    EXPECT_TRUE(within(pickedAt(*find(a, "CredentialBannerSave")), *find(a, "CredentialBannerSave")));
    vault.setPendingCredential(std::nullopt);
    drainMainLoop();

    // A press and release on the catcher closes the panel in every canvas.
    Gtk::Widget* catcher = find(a, "DownloadsClickCatcher");
    ASSERT_NE(catcher, nullptr);
    click(*catcher);
    EXPECT_FALSE(downloadList.showPanel());
    EXPECT_FALSE(a.showsDownloadsPanel());
    EXPECT_FALSE(b.showsDownloadsPanel());
}
TEST_F(TabStripTest, OneDownloadsPanelServesEveryCanvasAndTheShownOneHoldsIt) {
    FloatingWebCanvas& a = openCanvas({server.url("/a")});
    FloatingWebCanvas& b = openCanvas({server.url("/b")});
    // The selected space's canvas is the one the root view shows.
    auto select = [&](FloatingWebCanvas& canvas) {
        windowState.switchTo(canvas.spaceID());
        ASSERT_TRUE(runUntil([&] { return windowState.selectedProfileID() == canvas.spaceID(); }));
    };
    select(a);
    // Counts by widget name through the whole subtree, so a second panel would show up where a
    // plain find would stop at one.
    auto panelsIn = [&](Gtk::Widget& root) {
        int count = 0;
        walk(root, [&](Gtk::Widget& widget) { count += widget.get_name() == "DownloadsView"; });
        return count;
    };
    windowState.present(Presentation::downloads);
    EXPECT_EQ(panelsIn(a), 1);
    EXPECT_EQ(panelsIn(b), 0);
    Gtk::Widget* panel = find(a, "DownloadsView");

    // A switch hands the same panel to the canvas shown now.
    select(b);
    EXPECT_EQ(panelsIn(a), 0);
    EXPECT_EQ(find(b, "DownloadsView"), panel);
    // The new parent must lay the panel out again, so its mapping and width are waited for.
    EXPECT_TRUE(runUntil([&] { return panel->get_mapped() && panel->get_width() == 350; }));

    // The canvas holding it goes: the panel stays for the next one shown.
    shelf->remove(b);
    // Index 1 is the canvas opened second, already taken off the shelf. The reference to it is not
    // used from here on.
    canvases.erase(canvases.begin() + 1);
    select(a);
    // The same address as before shows that the panel outlived the canvas that held it and was not
    // made anew.
    EXPECT_EQ(find(a, "DownloadsView"), panel);
    windowState.dismiss(Presentation::downloads);
    EXPECT_EQ(panelsIn(a), 0);
    EXPECT_FALSE(a.showsDownloadsPanel());
}
} // namespace
