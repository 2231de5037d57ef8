/*
 * Shows the popup and login banners in a real window and checks their texts, their widths and what
 * their buttons do. The vault tests share one order of steps: offer a login, run the main loop
 * until it is pending, build the banner from that pending value, press a button, then look at the
 * vault again. The layout tests pass hand-made values to the banners and need no offer.
 */
#include "Views/Canvas/CredentialBanner.h"
#include "Views/Canvas/PopupBanner.h"
#include "Views/WebView/CanvasFixture.h"

#include <gtkmm/button.h>

namespace {
const Gdk::RGBA kTint(0.48, 0.36, 0.98, 1);

class BannerTest : public CanvasFixture {
protected:
    // Only the user name varies. The password begins with the "hunter2" that the test for leaked
    // text searches for, so the two must change together.
    PendingCredential pending(const std::string& username) {
        return PendingCredential{space.id, "login.example.com", username, "hunter2-secret"};
    }

    // The banner's visible body width when the window offers that much width.
    int bodyWidth(BannerChrome& banner, int windowWidth) {
        window->set_default_size(windowWidth, 600);
        // The request is a floor and has to be replaced on each call: one of 1200 left from an
        // earlier call would keep the window from shrinking to 460.
        window->set_size_request(windowWidth, -1);
        EXPECT_TRUE(
            runUntil([&] { return window->get_width() == windowWidth && banner.body().get_width() > 0; }));
        // On a second call the body already has a width from the first, so the wait above may end
        // before the new layout has reached it.
        drainMainLoop();
        return banner.body().get_width();
    }

    static void pressNamed(Gtk::Widget& root, const std::string& name) {
        // A failed assertion here leaves only this helper; the calling test goes on.
        auto* button = find<Gtk::Button>(root, name);
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(press(*button)) << name;
    }

    // The body's height for its own width, as a column would give it.
    static int naturalHeight(BannerChrome& banner) {
        int minimum = 0, natural = 0, b1 = 0, b2 = 0;
        banner.body().measure(Gtk::Orientation::VERTICAL, banner.body().get_width(), minimum, natural, b1,
                              b2);
        return natural;
    }

    // Offers are made under this space's id, and the lookup after a save uses the same id.
    Profile space = makeSpace(false);
};
} // namespace

TEST_F(BannerTest, ThePopupBannerShowsTheHostAsItIsAndReportsItsButtons) {
    // 13 + 300 + 12 = 325 characters, with tags among them: the tags must show as plain text, and
    // the length must be cut by the ellipsis, not widen the body.
    std::string host = "<b>very-long-" + std::string(300, 'x') + ".example</b>";
    PopupBanner& banner = show(*Gtk::make_managed<PopupBanner>(
        PopupRequest{Uuid::random(), *Url::parse("https://popup.example/"), host}));
    auto* label = find<Gtk::Label>(banner, "PopupBannerHost");
    ASSERT_TRUE(label);
    EXPECT_EQ(std::string(label->get_text()), host);
    EXPECT_FALSE(label->get_use_markup());
    EXPECT_EQ(label->get_ellipsize(), Pango::EllipsizeMode::END);
    EXPECT_LE(banner.body().get_width(), 420);

    int allowed = 0, blocked = 0;
    banner.allowed.connect([&] { ++allowed; });
    banner.blocked.connect([&] { ++blocked; });
    pressNamed(banner, "PopupBannerBlock");
    EXPECT_EQ(blocked, 1);
    pressNamed(banner, "PopupBannerAllow");
    EXPECT_EQ(allowed, 1);
    // Checked again so that a press on Allow which also reported a block would be noticed.
    EXPECT_EQ(blocked, 1);
}

TEST_F(BannerTest, TheUserNameHasALineOfItsOwnAndThePasswordAppearsNowhere) {
    auto& with = show(*Gtk::make_managed<CredentialBanner>(pending("alice@example.com"), kTint, vault));
    auto& without = show(*Gtk::make_managed<CredentialBanner>(pending(""), kTint, vault));
    drainMainLoop();

    auto* username = find<Gtk::Label>(with, "CredentialBannerUsername");
    ASSERT_TRUE(username);
    EXPECT_EQ(std::string(username->get_text()), "alice@example.com");
    EXPECT_EQ(username->get_ellipsize(), Pango::EllipsizeMode::END);
    EXPECT_EQ(std::string(find<Gtk::Label>(with, "CredentialBannerDomain")->get_text()), "login.example.com");
    // The search visits hidden widgets too, so the label must be absent, not merely invisible.
    EXPECT_FALSE(find(without, "CredentialBannerUsername"));
    EXPECT_LT(naturalHeight(without), naturalHeight(with));

    for (auto* banner : {&with, &without}) {
        for (const auto& text : texts(*banner))
            EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
        // Unlike the texts gathered above, this walk includes labels that are hidden.
        walk(*banner, [](Gtk::Widget& widget) {
            if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) {
                EXPECT_FALSE(label->get_use_markup());
            }
        });
    }
}

TEST_F(BannerTest, SkipDropsTheLoginAndSaveStoresIt) {
    vault.offerToSave(space.id, "login.example.com", "alice", "hunter2-secret");
    ASSERT_TRUE(runUntil([&] { return vault.pendingCredential().has_value(); }));
    auto& skip = show(*Gtk::make_managed<CredentialBanner>(*vault.pendingCredential(), kTint, vault));
    pressNamed(skip, "CredentialBannerSkip");
    // The press returns only after the banner's own click handler, connected earlier, has run, so
    // no wait is needed.
    EXPECT_FALSE(vault.pendingCredential());
    EXPECT_TRUE(vault.credentials().empty());

    // The same login is offered again: a skip must not keep it from becoming pending.
    vault.offerToSave(space.id, "login.example.com", "alice", "hunter2-secret");
    ASSERT_TRUE(runUntil([&] { return vault.pendingCredential().has_value(); }));
    auto& save = show(*Gtk::make_managed<CredentialBanner>(*vault.pendingCredential(), kTint, vault));
    pressNamed(save, "CredentialBannerSave");
    EXPECT_FALSE(vault.pendingCredential());
    auto login = vault.findCredential("login.example.com", space.id);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->username, "alice");
    EXPECT_EQ(login->password, "hunter2-secret");
}

// A login that could not be stored stays pending, and the banner says so under its site; the
// next Save that stores it takes the banner down.
TEST_F(BannerTest, ASaveThatCouldNotBeStoredIsSaidInTheBanner) {
    vault.offerToSave(space.id, "login.example.com", "alice", "hunter2-secret");
    ASSERT_TRUE(runUntil([&] { return vault.pendingCredential().has_value(); }));
    auto& banner = show(*Gtk::make_managed<CredentialBanner>(*vault.pendingCredential(), kTint, vault));
    auto* line = find<Gtk::Label>(banner, "CredentialBannerError");
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->is_drawable());

    home.refuseWrites();
    testing::internal::CaptureStdout();
    pressNamed(banner, "CredentialBannerSave");
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(vault.pendingCredential());
    EXPECT_TRUE(runUntil([&] { return line->is_drawable(); }));
    EXPECT_EQ(std::string(line->get_text()), "The login could not be stored.");

    home.allowWrites();
    // The same banner is pressed again without a new offer, since the failed save left the login
    // pending.
    pressNamed(banner, "CredentialBannerSave");
    EXPECT_FALSE(vault.pendingCredential());
    EXPECT_FALSE(line->is_drawable());
}

TEST_F(BannerTest, TheBodyIsAtMost420WideWith50PointMargins) {
    auto& banner = show(*Gtk::make_managed<PopupBanner>(
        PopupRequest{Uuid::random(), *Url::parse("https://popup.example/"), "popup.example"}));
    EXPECT_EQ(bodyWidth(banner, 1200), 420);
    // 460 less a margin of 50 on each side leaves 360, under the limit; at 1200 the remaining 1100
    // is capped at 420.
    EXPECT_EQ(bodyWidth(banner, 460), 360);
    graphene_rect_t bounds;
    ASSERT_TRUE(
        gtk_widget_compute_bounds(GTK_WIDGET(banner.body().gobj()), GTK_WIDGET(banner.gobj()), &bounds));
    EXPECT_EQ(static_cast<int>(bounds.origin.x), 50);
}
