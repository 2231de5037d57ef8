#include "Models/Settings/AppState.h"
#include "Views/Kit/Stylesheet.h"
#include "Views/Sidebar/SidebarActionBtn.h"
#include "Views/Sidebar/SidebarView.h"
#include "Views/State/WindowState.h"
#include "Views/WebView/WebViewFixture.h"

#include <gtkmm/settings.h>

namespace {
// The sidebar beside a real web view of the selected space's active tab, with the store page
// and the tab's pages served on the loopback server.
class StoreAutomationTest : public WebViewFixture {
protected:
    StoreAutomationTest() {
        Gtk::Settings::get_default()->property_gtk_enable_animations() = false;
        installApplicationStylesheet(window->get_display());
        server.page("/home", "<title>Home</title>");
        server.page("/store", "<title>Store</title>");
        const Profile& space = profiles.profiles().front();
        spaceID = space.id;
        tab = profiles.viewModels().at(spaceID)->activeTab();
        tab->setUrl(Url::parse(server.url("/home")));
        page = openLoaded(space, tab);
        sidebar =
            Gtk::make_managed<SidebarView>(SidebarServices{profiles, appState, server.url("/store")}, state);
        sidebar->set_size_request(236, 600);
        shelf->append(*sidebar);
        EXPECT_TRUE(runUntil([&] { return sidebar->get_mapped(); }));
    }
    ~StoreAutomationTest() override {
        shelf->remove(*sidebar);
        page.reset();
    }

    void pressStore() {
        bool clicked = false;
        auto connection = sidebar->storeButton().signal_clicked().connect([&] { clicked = true; });
        sidebar->storeButton().activate();
        EXPECT_TRUE(runUntil([&] { return clicked; }));
        connection.disconnect();
        drainMainLoop();
    }
    void pick(const Uuid& id) {
        state.switchTo(id);
        ASSERT_TRUE(runUntil([&] { return state.selectedProfileID() == id; }));
    }

    AppState appState{home.preferences()};
    WindowState state{profiles, appState, downloadList};
    Uuid spaceID;
    std::shared_ptr<BrowserTab> tab;
    std::unique_ptr<BrowserWebView> page;
    SidebarView* sidebar = nullptr;
};
} // namespace

TEST_F(StoreAutomationTest, TheStorePageOpensInTheSelectedSpacesActiveTabOnly) {
    // No space selected: nothing loads.
    pressStore();
    // A selected space that is asleep has no tabs to load into.
    profiles.addProfile("Asleep", "", true, "globe", std::nullopt, "#7B5CFA");
    Uuid asleep = profiles.profiles().back().id;
    profiles.toggleSleep(asleep);
    pick(asleep);
    pressStore();
    // A selected id that names no space.
    pick(Uuid::random());
    pressStore();
    EXPECT_EQ(server.hits("/store"), 0);
    EXPECT_EQ(webkit_web_view_get_uri(page->webView()), server.url("/home"));

    pick(spaceID);
    pressStore();
    // The load may already be over by the time the press has been handled.
    EXPECT_TRUE(runUntil([&] {
        const char* uri = webkit_web_view_get_uri(page->webView());
        return uri && uri == server.url("/store") && !webkit_web_view_is_loading(page->webView());
    }));
    EXPECT_EQ(server.hits("/store"), 1);
    EXPECT_EQ(tab->url()->string(), server.url("/store"));

    // A tab whose web view is gone: nothing.
    page.reset();
    pressStore();
    EXPECT_EQ(server.hits("/store"), 1);
}
