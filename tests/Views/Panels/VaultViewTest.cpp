/*
 * Drives the password vault panel through its widgets, looked up by name, and checks the outcome
 * both on screen and in the vault behind it. Most tests save logins at chosen clock times, open
 * the panel through the presenter, click and type, then read the rows back from top to bottom. The
 * fixture's clock, profiles and vault are shared by the helpers and the panel, so the order of
 * setting the time, selecting a space, saving and opening matters. Two tests build a sheet of
 * their own instead: one to show a second vault started without its keyring, the other to destroy
 * the panel at an exact moment.
 */
#include "Views/Panels/VaultView.h"

#include "PanelsFixture.h"
#include "Views/Panels/CredRow.h"
#include "Views/Panels/VaultListing.h"

#include <gtkmm/dropdown.h>
#include <gtkmm/passwordentry.h>

namespace {
// Rows are looked up by their texts each time they are needed. After a change to the list the
// tests mostly ask for a row again rather than keep the old pointer.
class VaultViewTest : public PanelsFixture {
protected:
    // No filter is passed here: whether the panel lists one space or all of them depends on what
    // was selected before this call.
    VaultView& openPanel() { return present<VaultView>(Presentation::vault, "VaultView"); }

    // A login saved by the vault at a given time.
    void saved(const Uuid& space, const std::string& domain, const std::string& user,
               const std::string& password, Date when) {
        // The time must be set before the save, as the order of the list follows from it: a login
        // saved at 300 stands above one saved at 200, whichever was saved first.
        clock.time = when;
        // A failed ASSERT leaves only this helper, and the calling test goes on. It also needs a
        // function that returns nothing.
        ASSERT_TRUE(vault.saveCredential(space, domain, user, password));
    }
    // The rows shown, top to bottom, as "domain user".
    static std::vector<std::string> rows(VaultView& panel) {
        // Pending work of the main loop runs first, so that changes queued by a save, a search or
        // a click have reached the list before it is walked.
        drainMainLoop();
        std::vector<std::string> seen;
        for (auto* row : shown<CredRow>(panel.list()))
            seen.push_back(textOf(*row, "CredDomain") + " " + textOf(*row, "CredUsername"));
        return seen;
    }
    // Returns the first row with this domain, so a test that needs a certain row must keep its
    // domain unique. It runs the main loop, which also lets due timers fire.
    static CredRow* rowOf(VaultView& panel, const std::string& domain) {
        drainMainLoop();
        for (auto* row : shown<CredRow>(panel.list()))
            if (textOf(*row, "CredDomain") == domain)
                return row;
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
        // null returned. Callers that dereference at once count on the row being there.
        ADD_FAILURE() << "no row " << domain;
        return nullptr;
    }
    // A widget is drawable only when it is visible and mapped, so one inside a hidden form counts
    // as not visible. An unknown name gives false too, so false alone does not tell hidden from
    // absent.
    static bool visible(VaultView& panel, const char* name) {
        auto* widget = find(panel, name);
        return widget && widget->is_drawable();
    }
    // Looks beneath the vault at the raw entry in the preferences, which tells a login held in
    // memory from one that was written.
    std::optional<std::string> stored() { return home.preferences().data(PasswordVault::storageKey); }
};

// The logins are saved at 100, 300 and 200, so neither the order of saving nor its reverse could
// pass for newest first.
TEST_F(VaultViewTest, UnfilteredItListsEveryLoginNewestFirstAndSearchesSiteAndUser) {
    const Uuid work = profiles.profiles().front().id;
    const Uuid home2 = addSpace("Home");
    saved(work, "mail.example.com", "ada", "pw1", 100);
    saved(home2, "bank.test", "", "pw2", 300);
    // This id belongs to no space. The unfiltered list must show the login all the same.
    saved(Uuid::random(), "orphan.test", "zed", "pw3", 200);
    VaultView& panel = openPanel();
    EXPECT_EQ(std::string(presenter.sheet(Presentation::vault)->get_title()), "Password Vault");
    EXPECT_EQ(textOf(panel, "VaultSubtitle"), "3 saved");
    // A login without a user name shows a dash in its place.
    EXPECT_EQ(rows(panel),
              (std::vector<std::string>{"bank.test \u2014", "orphan.test zed", "mail.example.com ada"}));

    // Upper case finds mail.example.com, so the search ignores case. Each call replaces the text
    // of the one before.
    type(find(panel, "VaultSearch"), "EXAMPLE");
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"mail.example.com ada"}));
    EXPECT_EQ(textOf(panel, "VaultSubtitle"), "3 saved") << "the count is of all logins";
    type(find(panel, "VaultSearch"), "zed");
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"orphan.test zed"}));
    // This is the first login's password. Passwords are not searched, so nothing matches.
    type(find(panel, "VaultSearch"), "pw1");
    EXPECT_TRUE(rows(panel).empty());
    EXPECT_TRUE(visible(panel, "VaultEmpty"));
    EXPECT_EQ(textOf(panel, "VaultEmptyTitle"), "No results");
}

TEST_F(VaultViewTest, ForTheSelectedSpaceItListsOnlyThatSpacesLogins) {
    const Uuid work = profiles.profiles().front().id;
    const Uuid other = addSpace("Other");
    // Saved under the other space, this login must stay out of the list.
    saved(other, "a.test", "ada", "pw", 100);
    select(work);
    VaultView& panel = openPanel();
    EXPECT_EQ(textOf(panel, "VaultSubtitle"), "Profile passwords");
    EXPECT_TRUE(rows(panel).empty());
    EXPECT_EQ(textOf(panel, "VaultEmptyTitle"), "No passwords saved");
    // Saved straight into the vault while the panel is open: the list follows the vault without
    // any click on the panel.
    saved(work, "b.test", "bob", "pw", 200);
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"b.test bob"}));
    EXPECT_FALSE(visible(panel, "VaultEmpty"));
}

// A login typed for the selected space is saved under it, its domain as a page's host and its
// password as typed; the form closes empty.
TEST_F(VaultViewTest, AManualLoginIsSavedUnderTheSelectedSpaceWithItsDomainNormalised) {
    const Uuid work = profiles.profiles().front().id;
    select(work);
    VaultView& panel = openPanel();
    EXPECT_FALSE(visible(panel, "VaultForm"));
    click(find(panel, "VaultAdd"));
    ASSERT_TRUE(visible(panel, "VaultForm"));
    EXPECT_FALSE(visible(panel, "VaultSpacePicker")) << "the selected space is the login's";
    auto* save = find<Gtk::Button>(panel, "VaultSave");
    // Save needs both a domain that is more than blanks and a password. The steps below fill them
    // in one at a time.
    EXPECT_FALSE(save->get_sensitive());
    type(find(panel, "VaultDomain"), "   ");
    type(find(panel, "VaultPassword"), "pw");
    EXPECT_FALSE(save->get_sensitive()) << "blanks name no site";
    // Blanks, scheme, port and path go, and the host is lowered and turned into its ASCII form,
    // leaving xn--bcher-kva.de.
    type(find(panel, "VaultDomain"), " HTTPS://B\u00fccher.DE:8443/konto ");
    type(find(panel, "VaultUsername"), "ada");
    // Blanks at the ends of a password are part of it and must survive, unlike those around the
    // domain.
    type(find(panel, "VaultPassword"), " secret \u00e4 ");
    EXPECT_TRUE(save->get_sensitive());
    click(save);

    // Fatal, because the next line indexes the list.
    ASSERT_EQ(vault.credentials().size(), 1u);
    const SavedCredential& login = vault.credentials()[0];
    EXPECT_EQ(login.profileID, work);
    EXPECT_EQ(login.domain, "xn--bcher-kva.de");
    EXPECT_EQ(login.password, " secret \u00e4 ");
    // The lookup uses the host as a parsed page address gives it, so both sides must arrive at the
    // same form for the login to be found.
    EXPECT_TRUE(vault.findCredential(Url::parse("https://b\u00fccher.de/")->host(), work));
    EXPECT_FALSE(visible(panel, "VaultForm"));
    // The form is opened again to show that the saved texts were cleared, not just hidden.
    click(find(panel, "VaultAdd"));
    EXPECT_EQ(std::string(find<Gtk::Editable>(panel, "VaultDomain")->get_text()), "");
    EXPECT_EQ(std::string(find<Gtk::Editable>(panel, "VaultPassword")->get_text()), "");
    EXPECT_FALSE(visible(panel, "VaultSaveWarning"));
    EXPECT_TRUE(stored());
}

TEST_F(VaultViewTest, FoldedByTheAddButtonTheFormKeepsItsTextsAndCancelEmptiesThem) {
    VaultView& panel = openPanel();
    click(find(panel, "VaultAdd"));
    type(find(panel, "VaultDomain"), "a.test");
    type(find(panel, "VaultPassword"), "pw");
    // The same button opens and folds the form. Folding keeps the draft, while Cancel below
    // discards it.
    click(find(panel, "VaultAdd"));
    EXPECT_FALSE(visible(panel, "VaultForm"));
    click(find(panel, "VaultAdd"));
    EXPECT_EQ(std::string(find<Gtk::Editable>(panel, "VaultDomain")->get_text()), "a.test");
    click(find(panel, "VaultCancel"));
    EXPECT_FALSE(visible(panel, "VaultForm"));
    click(find(panel, "VaultAdd"));
    EXPECT_EQ(std::string(find<Gtk::Editable>(panel, "VaultDomain")->get_text()), "");
    EXPECT_EQ(std::string(find<Gtk::Editable>(panel, "VaultPassword")->get_text()), "");
    EXPECT_TRUE(vault.credentials().empty()) << "nothing is stored";
}

// Without a space to file it under, the form asks for one: the spaces, the first chosen.
TEST_F(VaultViewTest, WithoutASelectedSpaceTheFormPicksTheSpaceTheLoginIsSavedUnder) {
    const Uuid first = profiles.profiles().front().id;
    const Uuid second = addSpace("Second");
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The cases share one fixture, so logins pile up from one to the next. That is why the checks
    // read the last login and not a count.
    const std::vector<Case> cases = {
        {"no space selected", [] {}},
        {"the selected space was deleted",
         [&] {
             select(addSpace("Gone"));
             // Positions count from 0: the first space, Second, then Gone at 2. The selection now
             // refers to a space that no longer exists.
             profiles.removeProfile({2});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        VaultView& panel = openPanel();
        click(find(panel, "VaultAdd"));
        auto* picker = find<Gtk::DropDown>(panel, "VaultSpacePicker");
        ASSERT_TRUE(visible(panel, "VaultSpacePicker"));
        auto names = picker->get_model();
        // Only the two remaining spaces are offered. The deleted one is not among them.
        ASSERT_EQ(names->get_n_items(), 2u);
        EXPECT_EQ(picker->get_selected(), 0u);
        type(find(panel, "VaultDomain"), "a.test");
        type(find(panel, "VaultPassword"), "pw");
        click(find(panel, "VaultSave"));
        EXPECT_EQ(vault.credentials().back().profileID, first);

        // Saving closed the form, so it is opened again before the second space is picked.
        click(find(panel, "VaultAdd"));
        picker->set_selected(1);
        type(find(panel, "VaultDomain"), "b.test");
        type(find(panel, "VaultPassword"), "pw");
        click(find(panel, "VaultSave"));
        EXPECT_EQ(vault.credentials().back().profileID, second);
        EXPECT_EQ(vault.credentials().back().domain, "b.test");
        // Closes the panel, so that the next case opens one for its own selection.
        state.dismiss(Presentation::vault);
        drainMainLoop();
    }
}

// A panel opened for a space that is gone lists nothing of it; a login typed there goes to the
// space picked in the form, and the panel then lists that space's logins, the new one among them.
TEST_F(VaultViewTest, AfterASaveUnderAPickedSpaceThePanelShowsThatSpace) {
    const Uuid first = profiles.profiles().front().id;
    const Uuid second = addSpace("Second");
    saved(first, "old.test", "ada", "pw", 100);
    saved(second, "other.test", "bob", "pw", 200);
    select(addSpace("Gone"));
    // Gone is the third space, at position 2. It is removed after being selected and before the
    // panel opens.
    profiles.removeProfile({2});
    VaultView& panel = openPanel();
    EXPECT_TRUE(rows(panel).empty());

    click(find(panel, "VaultAdd"));
    type(find(panel, "VaultDomain"), "new.test");
    type(find(panel, "VaultPassword"), "pw");
    // Later than old.test at 100, so the new login must come first.
    clock.time = 300;
    click(find(panel, "VaultSave"));
    ASSERT_EQ(vault.credentials().back().profileID, first);
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"new.test \u2014", "old.test ada"}));
    EXPECT_EQ(textOf(panel, "VaultSubtitle"), "Profile passwords");

    // The form still asks, and the list follows the space of the next login too.
    click(find(panel, "VaultAdd"));
    ASSERT_TRUE(visible(panel, "VaultSpacePicker"));
    // Position 1 is Second, so the list moves to its logins: next.test at 400 above other.test at
    // 200.
    find<Gtk::DropDown>(panel, "VaultSpacePicker")->set_selected(1);
    type(find(panel, "VaultDomain"), "next.test");
    type(find(panel, "VaultPassword"), "pw");
    clock.time = 400;
    click(find(panel, "VaultSave"));
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"next.test \u2014", "other.test bob"}));
}

TEST_F(VaultViewTest, ALoginTheKeyringCannotStoreIsNotShownAsSaved) {
    // Set before the first save, so that this save meets the keyring that fails.
    useFailingKeyring = true;
    failing.unavailable = true;
    const Uuid work = profiles.profiles().front().id;
    select(work);
    VaultView& panel = openPanel();
    EXPECT_FALSE(visible(panel, "VaultSaveWarning"));
    click(find(panel, "VaultAdd"));
    type(find(panel, "VaultDomain"), "a.test");
    type(find(panel, "VaultUsername"), "ada");
    type(find(panel, "VaultPassword"), "hunter2");
    // The vault reports the failure on standard output. Capturing it lets the test check that the
    // message is there and that the password is not.
    testing::internal::CaptureStdout();
    click(find(panel, "VaultSave"));
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("PasswordVault: Failed to save or encrypt\n"), std::string::npos);
    EXPECT_EQ(printed.find("hunter2"), std::string::npos);
    // Checked in the store itself, since the panel could look right while something had been
    // written.
    EXPECT_FALSE(stored()) << "nothing is stored";
    ASSERT_TRUE(visible(panel, "VaultSaveWarning"));
    EXPECT_NE(textOf(panel, "VaultSaveWarning").find("could not be stored"), std::string::npos);
    // The form stays with what was typed, for another try.
    EXPECT_TRUE(visible(panel, "VaultForm"));
    EXPECT_EQ(std::string(find<Gtk::Editable>(panel, "VaultPassword")->get_text()), "hunter2");

    // The line stays while the panel is open and when it opens again.
    type(find(panel, "VaultSearch"), "a");
    EXPECT_TRUE(visible(panel, "VaultSaveWarning"));
    state.dismiss(Presentation::vault);
    drainMainLoop();
    // A newly opened panel shows the warning too, so it does not depend on the panel where the
    // save failed.
    EXPECT_TRUE(visible(openPanel(), "VaultSaveWarning"));
}

// Started while the keyring does not answer, the vault cannot open what is stored: the panel
// says so rather than showing an empty vault, until a save finds the keyring and the logins.
TEST_F(VaultViewTest, LoginsTheKeyringCouldNotOpenAreSaidToBeUnread) {
    useFailingKeyring = true;
    const Uuid work = profiles.profiles().front().id;
    // Saved while the keyring still answers, so that there is something stored which the restarted
    // vault cannot open.
    saved(work, "old.test", "ada", "pw", 100);
    failing.unavailable = true;
    // Declared before the vault, as are the preferences, so that both outlive it: the vault's
    // callback hands out a reference to this manager.
    std::optional<EncryptionManager> later;
    auto preferences = home.reopenPreferences();
    testing::internal::CaptureStdout();
    PasswordVault restarted(*preferences, clock, [&]() -> EncryptionManager& {
        // Made on the first request and kept, so later requests get the same manager.
        if (!later)
            later.emplace(failing, keyTag);
        return *later;
    });
    testing::internal::GetCapturedStdout();
    // The presenter's panel is not used here, because this one must show the restarted vault.
    auto sheet = std::make_unique<Sheet>(window, Sheet::Style{"VaultSheet", "Password Vault", 520, 550});
    auto& panel = sheet->setContent(
        *Gtk::make_managed<VaultView>(VaultView::Services{restarted, profiles}, std::nullopt));
    sheet->present();
    // Nothing counts as visible until the panel is mapped, so the checks below have to wait for
    // it.
    ASSERT_TRUE(runUntil([&] { return panel.get_mapped(); }));
    EXPECT_EQ(textOf(panel, "VaultSubtitle"), "0 saved");
    ASSERT_TRUE(visible(panel, "VaultSaveWarning"));
    EXPECT_EQ(textOf(panel, "VaultSaveWarning"), "The logins could not be read: the keyring did not answer.");

    // The keyring's return alone is not what the test relies on. The save below makes the vault
    // try again, and old.test then appears beneath the new login.
    failing.unavailable = false;
    click(find(panel, "VaultAdd"));
    type(find(panel, "VaultDomain"), "new.test");
    type(find(panel, "VaultPassword"), "pw");
    clock.time = 200;
    click(find(panel, "VaultSave"));
    EXPECT_FALSE(visible(panel, "VaultSaveWarning"));
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"new.test \u2014", "old.test ada"}));
    sheet->destroy();
}

TEST_F(VaultViewTest, ARowMasksRevealsAndCopiesTheClearPassword) {
    const Uuid work = profiles.profiles().front().id;
    // Eighteen characters, some of them more than one byte long, so a mask or a copy that counted
    // bytes would show.
    const std::string secret = "p\u00e4ss\u00b7w\u00f6rd-long-one";
    saved(work, "\u00e9lan vital", "ada", secret, 100);
    saved(work, "short.test", "", "abc", 50);
    VaultView& panel = openPanel();
    CredRow* row = rowOf(panel, "\u00e9lan vital");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(*row, "CredBadgeLetter"), "\u00c9");
    EXPECT_EQ(textOf(*row, "CredPassword"), VaultListing::mask(secret));
    // Sizes are in bytes: a bullet takes three, so ten make 30. A long password thus gets ten
    // bullets, while abc gets three.
    EXPECT_EQ(VaultListing::mask(secret).size(), 10 * std::string("\u2022").size());
    EXPECT_EQ(textOf(*rowOf(panel, "short.test"), "CredPassword"), "\u2022\u2022\u2022");
    EXPECT_EQ(textOf(*rowOf(panel, "short.test"), "CredUsername"), "\u2014");

    click(find(*row, "CredReveal"));
    EXPECT_EQ(textOf(*row, "CredPassword"), secret);
    EXPECT_EQ(textOf(*rowOf(panel, "short.test"), "CredPassword"), "\u2022\u2022\u2022") << "only that row";
    // Nothing of the password is in a tooltip.
    walk(panel, [](Gtk::Widget& widget) {
        // Checked while the password is shown in clear, when it would be most likely to turn up
        // elsewhere.
        EXPECT_EQ(std::string(widget.get_tooltip_text()).find("long-one"), std::string::npos);
    });
    // The reveal survives a change elsewhere in the list.
    saved(work, "new.test", "x", "y", 300);
    EXPECT_EQ(textOf(*rowOf(panel, "\u00e9lan vital"), "CredPassword"), secret);
    // A second click on the same button hides the password again.
    click(find(*rowOf(panel, "\u00e9lan vital"), "CredReveal"));
    EXPECT_EQ(textOf(*rowOf(panel, "\u00e9lan vital"), "CredPassword"), VaultListing::mask(secret));

    // Copied while hidden, the clear password goes to the clipboard, replacing what was there.
    row = rowOf(panel, "\u00e9lan vital");
    // Known text goes in first, so that the check below proves a replacement.
    panel.get_clipboard()->set_text("before");
    // The label holds only bullets now, so the copied text cannot have come from it.
    click(find(*row, "CredCopy"));
    EXPECT_TRUE(row->copied());
    EXPECT_EQ(clipboardText(panel), secret);
}

// The password takes the width its text needs, at most 100 points, ending at its trailing edge;
// the site and user name take all the rest of the row.
TEST_F(VaultViewTest, ThePasswordTakesAtMost100PointsAndTheNamesTheRest) {
    const Uuid work = profiles.profiles().front().id;
    const std::string longSite = "accounts.a-very-long-subdomain-of-a-site.example.com";
    struct Case {
        const char* name;
        std::string site;
        std::string password;
        bool revealed;
    };
    // The first two cases stay under the limit with different sites, the third has ten bullets for
    // 25 characters, and the last puts 40 characters in clear against the limit.
    const Case cases[] = {
        {"a long site, three hidden characters", longSite, "abc", false},
        {"a short site, three hidden characters", "a.test", "abc", false},
        {"ten bullets for a long one", longSite, std::string(25, 'x'), false},
        {"a long one in clear", "b.test", std::string(40, 'x'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vault.saveCredential(work, c.site, "ada", c.password);
        VaultView& panel = openPanel();
        CredRow* row = rowOf(panel, c.site);
        ASSERT_NE(row, nullptr);
        if (c.revealed)
            click(find(*row, "CredReveal"));
        auto* password = find<Gtk::Label>(*row, "CredPassword");
        auto* domain = find<Gtk::Label>(*row, "CredDomain");
        // The width of the text in the row's own font; the row lays it out on a coming frame.
        int textWidth = 0, textHeight = 0;
        // Measured with a fresh layout, since the label's own may already be cut to the width it
        // was given.
        password->create_pango_layout(password->get_text())->get_pixel_size(textWidth, textHeight);
        // A text 30 pixels wide expects 30, one of 260 expects 100.
        int expected = std::min(100, textWidth);
        // The width arrives with a later frame, hence the wait. One pixel either way allows for
        // rounding.
        EXPECT_TRUE(runUntil([&] { return std::abs(password->get_width() - expected) <= 1; }))
            << password->get_width() << " wide for " << expected;
        graphene_rect_t shown, names;
        // Both bounds are taken in the row's coordinates, so that they can be subtracted from each
        // other.
        ASSERT_TRUE(gtk_widget_compute_bounds(GTK_WIDGET(password->gobj()), GTK_WIDGET(row->gobj()), &shown));
        ASSERT_TRUE(gtk_widget_compute_bounds(GTK_WIDGET(domain->gobj()), GTK_WIDGET(row->gobj()), &names));
        EXPECT_FLOAT_EQ(password->get_xalign(), 1);
        // Only the row's spacing lies between the names and the password.
        EXPECT_LE(shown.origin.x - (names.origin.x + names.size.width), 12.5);
        // Works both ways: a long site must be cut, and a short one must not be.
        EXPECT_EQ(domain->get_layout()->is_ellipsized(), c.site == longSite)
            << "a long site is cut where the row's room ends";
        state.dismiss(Presentation::vault);
        drainMainLoop();
        // Two cases use the same long site. With the earlier login still there, the lookup by
        // domain could return the wrong row.
        vault.deleteCredential(vault.credentials().back().id);
    }
}

TEST_F(VaultViewTest, DeleteRemovesTheRowAndStoresAtOnce) {
    const Uuid work = profiles.profiles().front().id;
    saved(work, "a.test", "ada", "pw", 100);
    saved(work, "b.test", "bob", "pw", 200);
    VaultView& panel = openPanel();
    // The click alone must remove the login from the list, the count and the store, with the panel
    // still open.
    click(find(*rowOf(panel, "a.test"), "CredDelete"));
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"b.test bob"}));
    EXPECT_EQ(textOf(panel, "VaultSubtitle"), "1 saved");
    PasswordVault reopened(*home.reopenPreferences(), clock,
                           [this]() -> EncryptionManager& { return *encryption; });
    ASSERT_EQ(reopened.credentials().size(), 1u);
    EXPECT_EQ(reopened.credentials()[0].domain, "b.test");
}

// The copied mark goes after its time; the timer is the row's, so a row that goes first (its
// login deleted, the panel closed) leaves nothing behind that would touch it.
TEST_F(VaultViewTest, TheCopiedMarkEndsWithItsTimeOrWithItsRow) {
    // The mark's time is shared by all rows. This puts the old value back however the test ends,
    // an early return from an ASSERT included, and must be created before the value is changed.
    struct Restore {
        unsigned before = CredRow::copiedMarkMilliseconds;
        ~Restore() { CredRow::copiedMarkMilliseconds = before; }
    } restore;
    // With zero the timer is due the next time the main loop turns, so the mark is still set right
    // after a click and gone soon after.
    CredRow::copiedMarkMilliseconds = 0;
    const Uuid work = profiles.profiles().front().id;
    saved(work, "a.test", "ada", "pw", 100);
    saved(work, "b.test", "bob", "pw2", 200);
    // The test owns this sheet so that it can destroy it between a click and the next turn of the
    // main loop.
    auto sheet = std::make_unique<Sheet>(window, Sheet::Style{"VaultSheet", "Password Vault", 520, 550});
    auto& panel =
        sheet->setContent(*Gtk::make_managed<VaultView>(VaultView::Services{vault, profiles}, std::nullopt));
    sheet->present();
    ASSERT_TRUE(runUntil([&] { return shown<CredRow>(panel.list()).size() == 2; }));

    CredRow* row = rowOf(panel, "a.test");
    click(find(*row, "CredCopy"));
    EXPECT_TRUE(row->copied());
    EXPECT_TRUE(runUntil([&] { return !row->copied(); }));

    // Shown another login, a row drops the mark of the one before.
    click(find(*row, "CredCopy"));
    // Calls the row directly with the login of b.test, saved second and so at index 1. The mark
    // spoke of a.test and must go.
    row->show(vault.credentials()[1], false);
    EXPECT_FALSE(row->copied());
    // Gives the row its own login back, so that the lookup of a.test below finds it.
    row->show(vault.credentials()[0], false);

    // Copied, then gone before the main loop turns again.
    CredRow* first = rowOf(panel, "a.test");
    // Both rows are fetched before either is clicked: the lookup runs the main loop, which would
    // end the marks too early.
    CredRow* second = rowOf(panel, "b.test");
    click(find(*second, "CredCopy"));
    click(find(*first, "CredCopy"));
    // The two rows go in different ways, both with a timer pending: this one with its login, the
    // other with the sheet.
    click(find(*first, "CredDelete"));
    sheet->destroy();
    sheet.reset();
    // Any timer left behind would run now, on rows that are gone.
    drainMainLoop();
    // Only a.test was deleted. Closing the panel leaves the other login in the vault.
    EXPECT_EQ(vault.credentials().size(), 1u);
}
} // namespace
