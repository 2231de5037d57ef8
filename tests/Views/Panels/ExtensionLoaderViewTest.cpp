#include "Views/Panels/ExtensionLoaderView.h"

#include "ExtensionsPanelFixture.h"
#include "Views/Panels/FeedbackBanner.h"
#include "Views/Panels/MivoToggleStyle.h"
#include "Views/Panels/SectionHeader.h"

#include <glibmm/main.h>

#include <sys/stat.h>

namespace {
// Second in the first-launch list, so the replace test can look for it at index 1 before and
// after.
const char* const kFocus = "mivo.ext.focus";

// Adds to the shared fixture what these tests read: the saved text, a section's count and the
// state of a row's trash.
class ExtensionLoaderViewTest : public ExtensionsPanelFixture {
protected:
    // Going through open() also puts the answering dialog into the panel; without it dialog stays
    // null and importThroughDialog stops at its assertion.
    ExtensionLoaderView& openPanel() {
        return open<ExtensionLoaderView>(Presentation::extensions, "ExtensionLoaderView");
    }
    // The raw saved text, or nullopt when nothing is saved. Two readings compare equal in either
    // case, so a test can show that an import left the store as it was.
    std::optional<std::string> stored() { return home.preferences().data(ExtensionManager::storageKey); }
    // Goes from the section to its header to the count label. A missing or undrawn badge gives
    // nullopt rather than 0, so a hidden count can't pass for a count of zero.
    static std::optional<int> countOf(Gtk::Widget& section) {
        auto* header = find<SectionHeader>(section, "SectionHeader");
        auto* badge = header ? find(*header, "SectionHeaderCount") : nullptr;
        if (!badge || !badge->is_drawable())
            return std::nullopt;
        return std::stoi(std::string(dynamic_cast<Gtk::Label*>(badge)->get_text()));
    }
    // Both halves matter: opacity tells whether the button is seen, can_target whether the pointer
    // can hit it. A transparent button that could still be hit would take clicks meant for the
    // row.
    static bool trashUsable(ExtensionRow& row) {
        auto* trash = find(row, "ExtensionRowTrash");
        return trash && trash->get_opacity() == 1 && trash->get_can_target();
    }
};

TEST_F(ExtensionLoaderViewTest, AvailableOffersTheCatalogueEntriesNoInstalledRecordHasTheIdOf) {
    ExtensionLoaderView& panel = openPanel();
    EXPECT_EQ(std::string(presenter.sheet(Presentation::extensions)->get_title()), "Mivo Extensions");
    // First launch: all five are installed, so nothing is offered.
    EXPECT_EQ(rowIds(panel).size(), 5u);
    EXPECT_EQ(countOf(*find(panel, "ExtensionsInstalled")), 5);
    EXPECT_FALSE(drawn(find(panel, "ExtensionsAvailable")));
    EXPECT_TRUE(drawn(find(panel, "PackageImport")));
    EXPECT_TRUE(drawn(find(panel, "ExtensionsFooter")));

    // Removed by its trash button, which the hovered row shows: its card comes back.
    ExtensionRow* focus = panel.row(kFocus);
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(trashUsable(*focus));
    SimulatedInput::hover(*focus, true);
    EXPECT_TRUE(trashUsable(*focus));
    click(find(*focus, "ExtensionRowTrash"));
    // The card list holds exactly the removed id, so the counts go from 5 installed and none
    // offered to 4 and 1.
    EXPECT_EQ(cardIds(panel), (std::vector<std::string>{kFocus}));
    EXPECT_EQ(countOf(*find(panel, "ExtensionsAvailable")), 1);
    EXPECT_EQ(countOf(*find(panel, "ExtensionsInstalled")), 4);
    EXPECT_EQ(panel.hoveredID(), std::nullopt) << "a row that went is not hovered";

    // Installing the card puts it, switched off, at the end of the list.
    extensions.toggleEnabled("mivo.ext.darkmode");
    click(find(*panel.card(kFocus), "ExtensionCardInstall"));
    EXPECT_EQ(rowIds(panel).back(), kFocus);
    EXPECT_FALSE(extensions.extensions().back().isEnabled);
    EXPECT_FALSE(drawn(find(panel, "ExtensionsAvailable")));

    // An installed record of a catalogue id hides its card, whatever its other fields; two
    // records of one id are removed together; an empty list hides INSTALLED.
    extensions.uninstall(kFocus);
    extensions.uninstall("mivo.ext.shield");
    // Same id under another name: the card of kFocus stays hidden because the match is by id,
    // which leaves shield as the one card.
    extensions.install(package(kFocus, "Not the catalogue's"));
    EXPECT_EQ(cardIds(panel), (std::vector<std::string>{"mivo.ext.shield"}));
    // Walks a copy, because uninstall changes the manager's list while the loop runs.
    for (const auto& installed : std::vector<MivoExtension>(extensions.extensions()))
        extensions.uninstall(installed.id);
    EXPECT_FALSE(drawn(find(panel, "ExtensionsInstalled")));
    // Cards keep the catalogue's order, not the order of removal: kFocus and shield were removed
    // before darkmode, yet darkmode stands first.
    EXPECT_EQ(cardIds(panel), (std::vector<std::string>{"mivo.ext.darkmode", kFocus, "mivo.ext.speedbadge",
                                                        "mivo.ext.shield", "mivo.ext.zenscroll"}));
    EXPECT_EQ(countOf(*find(panel, "ExtensionsAvailable")), 5);
    EXPECT_FALSE(drawn(find(panel, "ExtensionsActivePill")));
}

TEST_F(ExtensionLoaderViewTest, RowsSwitchPinAndRemoveByKeyboardAsWellAsPointer) {
    // A name full of markup characters: a label that parsed it would lose the tags or reject the
    // bare ampersand, so the text read back below would differ.
    MivoExtension tool = package("x.tool", "<b>Tool</b> & co");
    tool.runAt = MivoExtension::RunAt::onDemand;
    tool.author = "<i>me</i>";
    extensions.install(tool);
    ExtensionLoaderView& panel = openPanel();
    // The one active record is x.tool, which package() enables by default; switching darkmode on
    // below makes it 2.
    EXPECT_EQ(textOf(panel, "ExtensionsActiveCount"), "1 active");

    // An on-demand record gets the pin and no switch, whether enabled or not.
    ExtensionRow& row = *panel.row("x.tool");
    EXPECT_EQ(textOf(row, "ExtensionRowName"), "<b>Tool</b> & co") << "plain text, never markup";
    EXPECT_EQ(find<Gtk::Label>(row, "ExtensionRowName")->get_ellipsize(), Pango::EllipsizeMode::END);
    EXPECT_TRUE(drawn(find(row, "ExtensionRowPin")));
    EXPECT_FALSE(drawn(find(row, "ExtensionRowSwitch")));
    click(find(row, "ExtensionRowPin"));
    // isPinned is optional, so comparing with true also fails if the click left it unset.
    EXPECT_EQ(extensions.extensions().back().isPinned, true);
    EXPECT_EQ(panel.row("x.tool"), &row) << "kept while its record changes";

    // The switch flips the stored flag and the row follows it.
    ExtensionRow& dark = *panel.row("mivo.ext.darkmode");
    auto* toggle = find<MivoToggleStyle>(dark, "ExtensionRowSwitch");
    ASSERT_TRUE(drawn(toggle));
    EXPECT_FALSE(drawn(find(dark, "ExtensionRowPin")));
    click(toggle);
    EXPECT_TRUE(extensions.extensions().front().isEnabled);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(textOf(panel, "ExtensionsActiveCount"), "2 active");
    // Decodes the saved text again, so the flip is shown to have reached preferences and not just
    // the list in memory.
    auto list = ExtensionCoding::decodeList(*stored());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->front().isEnabled);

    // Without a pointer: a focus in the row that the window marks as the keyboard's shows its
    // trash, which the keyboard then reaches; an unmarked one (a click's) does not.
    EXPECT_FALSE(trashUsable(dark));
    toggle->grab_focus();
    // Lets pending work run first, so a trash wrongly shown by the plain focus would be visible to
    // the next check.
    drainMainLoop();
    EXPECT_FALSE(trashUsable(dark));
    // GTK keeps this flag on the window, not on the widget. It is set by hand because grab_focus
    // alone doesn't stand for keyboard navigation.
    dynamic_cast<Gtk::Window*>(toggle->get_root())->set_focus_visible(true);
    EXPECT_TRUE(runUntil([&] { return trashUsable(dark); }));
    auto* trash = find(dark, "ExtensionRowTrash");
    EXPECT_TRUE(trash->get_focusable());
    // Focus moves from the switch to the trash inside one row, and the row must not hide the trash
    // on the way.
    trash->grab_focus();
    EXPECT_TRUE(trashUsable(dark));
    // Pressing removes the row, so dark, toggle and trash are not used past this point.
    EXPECT_TRUE(SimulatedInput::press(*trash));
    EXPECT_EQ(panel.row("mivo.ext.darkmode"), nullptr);
    EXPECT_EQ(cardIds(panel), (std::vector<std::string>{"mivo.ext.darkmode"}));

    // Hover follows the last event: leaving any row clears it.
    ExtensionRow& a = *panel.row(kFocus);
    ExtensionRow& b = *panel.row("mivo.ext.shield");
    SimulatedInput::hover(a, true);
    SimulatedInput::hover(b, true);
    // The late leave comes from a although b was entered last, and it still clears the hover
    // instead of leaving b marked.
    SimulatedInput::hover(a, false);
    EXPECT_EQ(panel.hoveredID(), std::nullopt);
    EXPECT_FALSE(trashUsable(b));
}

TEST_F(ExtensionLoaderViewTest, APackageThatDoesNotReadShowsTheReadersReason) {
    ExtensionLoaderView& panel = openPanel();
    auto before = stored();
    // Each object case below starts from this valid one and changes a single thing, so the reason
    // reported can come from nothing else.
    auto valid = ExtensionCoding::encode(package("x.pkg", "Pkg"));
    auto without = valid;
    without.erase("tagline");
    auto wrongType = valid;
    wrongType["isEnabled"] = "yes";
    auto wrongCase = valid;
    // Differs from the accepted spelling just in its first letter, which shows that the value is
    // matched with case.
    wrongCase["runAt"] = "DocumentEnd";
    const std::pair<std::string, std::string> cases[] = {
        {"[" + *Json::write(valid) + "]", "a package is a single JSON object"},
        {*Json::write(without), "missing key tagline"},
        {*Json::write(wrongType), "expected a Boolean at isEnabled"},
        {*Json::write(wrongCase), "unknown runAt value \"DocumentEnd\""},
        {"{not json", "not valid JSON"},
    };
    for (const auto& [text, reason] : cases) {
        importThroughDialog(panel, packageFile("broken.mivoext", text));
        auto error = panel.packageImport().importError();
        ASSERT_TRUE(error) << text;
        // Looks for the reason inside the message, so the words around it may change without
        // breaking the test.
        EXPECT_NE(error->find(reason), std::string::npos) << *error;
        EXPECT_TRUE(drawn(find(panel, "ImportError")));
        EXPECT_EQ(panel.packageImport().confirmation(), nullptr);
        EXPECT_EQ(panel.packageImport().importSuccess(), std::nullopt);
    }
    EXPECT_EQ(stored(), before);
    // One request per case, five in all: an earlier error doesn't keep the import button from
    // asking again.
    EXPECT_EQ(dialog->asked, static_cast<int>(std::size(cases)));

    // A null optional field reads as absent: the package is offered for install.
    auto nulled = valid;
    nulled["css"] = nullptr;
    importThroughDialog(panel, packageFile("nulled.json", *Json::write(nulled)));
    ASSERT_NE(confirmation(panel), nullptr);

    // A cancelled dialog shows nothing new.
    click(find(panel, "ExtensionImport"));
    // Answers by hand with no path, which is how the dialog reports a cancel; importThroughDialog
    // can't, as it takes a path.
    dialog->pending(std::nullopt);
    EXPECT_EQ(stored(), before);
}

TEST_F(ExtensionLoaderViewTest, ANewPackageIsInstalledOnlyWhenConfirmedAndAsDecoded) {
    ExtensionLoaderView& panel = openPanel();
    auto before = stored();
    // Carries a script, a style sheet and a popup, so each of the three lines about what it brings
    // has to appear, in this order.
    MivoExtension full = package("x.full", "Full Kit");
    full.css = "body{}";
    full.popupHTML = "<p>hi</p>";
    full.isPinned = true;
    std::string path = packageFile("full.mivoext", full);

    importThroughDialog(panel, path);
    PackageConfirmation* asked = confirmation(panel);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(sheetOf(*asked).get_transient_for(), presenter.sheet(Presentation::extensions));
    EXPECT_TRUE(sheetOf(*asked).get_modal());
    EXPECT_EQ(textOf(*asked, "PackageConfirmationQuestion"), "Install \u201CFull Kit\u201D?");
    EXPECT_EQ(textOf(*asked, "PackageConfirmationAuthor"), "by Someone Else");
    EXPECT_EQ(textOf(*asked, "PackageConfirmationIdentity"), "x.full \u00B7 v2.0");
    EXPECT_EQ(texts(*asked, "PackageConfirmationCarry"),
              (std::vector<std::string>{"\u2022 runs a script on every page", "\u2022 adds a style sheet",
                                        "\u2022 has a popup page"}));
    // Cancel is the default and has the focus.
    EXPECT_EQ(sheetOf(*asked).get_default_widget(), &asked->cancelButton());
    EXPECT_EQ(sheetOf(*asked).get_focus(), &asked->cancelButton());
    click(&asked->cancelButton());
    // Lets the cancel finish before the store is read, so a late install would show up in the
    // checks below.
    drainMainLoop();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(panel.row("x.full"), nullptr);
    EXPECT_EQ(panel.packageImport().importSuccess(), std::nullopt);

    // Escape and closing the window cancel as well.
    importThroughDialog(panel, path);
    ASSERT_NE(confirmation(panel), nullptr);
    // Fetches the confirmation from the import again, since each import asks its own question and
    // the earlier pointer belongs to a cancelled one.
    EXPECT_TRUE(SimulatedInput::pressKey(sheetOf(*panel.packageImport().confirmation()), GDK_KEY_Escape));
    importThroughDialog(panel, path);
    ASSERT_NE(confirmation(panel), nullptr);
    sheetOf(*panel.packageImport().confirmation()).close();
    drainMainLoop();
    EXPECT_EQ(stored(), before);

    importThroughDialog(panel, path);
    asked = confirmation(panel);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(std::string(asked->installButton().get_label()), "Install");
    click(&asked->installButton());
    drainMainLoop();
    EXPECT_EQ(panel.packageImport().importSuccess(), "Extension installed!");
    ASSERT_EQ(rowIds(panel).back(), "x.full");
    const MivoExtension& installed = extensions.extensions().back();
    // The package's own flag is kept, unlike a catalogue card's install, which leaves the record
    // switched off.
    EXPECT_TRUE(installed.isEnabled);
    EXPECT_EQ(installed.isPinned, true);
    EXPECT_EQ(installed.popupHTML, "<p>hi</p>");
}

TEST_F(ExtensionLoaderViewTest, APackageOfAnInstalledIdAsksToReplaceItInPlace) {
    ExtensionLoaderView& panel = openPanel();
    MivoExtension newer = package(kFocus, "Focus Two");
    // The package runs on demand, so the pin checked at the end shows that the row took the new
    // record's kind and not just its name.
    newer.runAt = MivoExtension::RunAt::onDemand;
    std::string path = packageFile("focus.mivoext", newer);

    importThroughDialog(panel, path);
    PackageConfirmation* asked = confirmation(panel);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(textOf(*asked, "PackageConfirmationQuestion"),
              "Replace \u201CMivo Focus\u201D (v1.0.0) with \u201CFocus Two\u201D (v2.0)?");
    EXPECT_EQ(texts(*asked, "PackageConfirmationCarry"),
              (std::vector<std::string>{"\u2022 runs a script on the page when its button is pressed"}));
    click(&asked->cancelButton());
    drainMainLoop();
    EXPECT_EQ(extensions.extensions()[1].name, "Mivo Focus");

    importThroughDialog(panel, path);
    asked = confirmation(panel);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(std::string(asked->installButton().get_label()), "Replace");
    click(&asked->installButton());
    drainMainLoop();
    // Still 5: the record was swapped, not added beside the old one.
    EXPECT_EQ(extensions.extensions().size(), 5u);
    EXPECT_EQ(extensions.extensions()[1].name, "Focus Two") << "replaced where it stood";
    EXPECT_EQ(rowIds(panel)[1], kFocus);
    EXPECT_TRUE(drawn(find(*panel.row(kFocus), "ExtensionRowPin")));
    EXPECT_EQ(panel.packageImport().importSuccess(), "Extension installed!");
}

TEST_F(ExtensionLoaderViewTest, AFileTooLargeOrNotRegularIsRefusedUnread) {
    ExtensionLoaderView& panel = openPanel();
    auto before = stored();
    // A valid package padded past the limit with white space.
    std::string text = *ExtensionCoding::encodePackage(package("x.big", "Big"));
    // White space after a JSON value is allowed, so the padded text stays valid. With 300 bytes of
    // package, 4194304 - 300 = 4194004 spaces bring it to exactly 4 MiB.
    std::string exact = text + std::string(ExtensionCoding::maxPackageBytes - text.size(), ' ');
    importThroughDialog(panel, packageFile("exact.mivoext", exact));
    EXPECT_NE(confirmation(panel), nullptr) << "4 MiB is still read";
    // Cancelled so that the null check after the next import can't find this question still open.
    click(&panel.packageImport().confirmation()->cancelButton());

    // One byte over, and that byte is a space, so size alone is the reason for the refusal.
    importThroughDialog(panel, packageFile("big.mivoext", exact + " "));
    ASSERT_TRUE(panel.packageImport().importError());
    EXPECT_NE(panel.packageImport().importError()->find("more than 4 MiB"), std::string::npos);
    EXPECT_EQ(panel.packageImport().confirmation(), nullptr);

    // A pipe would block the window on its read; a folder cannot be read.
    std::string pipe = home.root() + "/pipe.mivoext";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    importThroughDialog(panel, pipe);
    ASSERT_TRUE(panel.packageImport().importError());
    EXPECT_NE(panel.packageImport().importError()->find("not a regular file"), std::string::npos);
    importThroughDialog(panel, home.root());
    EXPECT_NE(panel.packageImport().importError()->find("not a regular file"), std::string::npos);
    EXPECT_EQ(stored(), before);
}

TEST_F(ExtensionLoaderViewTest, MessagesClearOnTheirOwnTimeAndTheirTimersGoWithThePanel) {
    // These times are static and would outlast the test; the fixture's destructor puts the usual
    // ones back. Success gets the shorter time and is awaited first.
    PackageImport::successMilliseconds = 30;
    PackageImport::errorMilliseconds = 60;
    ExtensionLoaderView& panel = openPanel();
    importThroughDialog(panel, packageFile("new.mivoext", package("x.new", "New")));
    ASSERT_NE(confirmation(panel), nullptr);
    click(&panel.packageImport().confirmation()->installButton());
    // An empty array is valid JSON but not a package object, so it gives an error. It follows the
    // install without a wait, as the success line lasts just 30 ms.
    importThroughDialog(panel, packageFile("bad.mivoext", "[]"));
    // Both show at once, success above error, and each goes by its own clearing.
    EXPECT_TRUE(panel.packageImport().importSuccess() && panel.packageImport().importError());
    auto order = shown<FeedbackBanner>(panel);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(std::string(order[0]->get_name()), "ImportSuccess");
    EXPECT_TRUE(runUntil([&] { return !panel.packageImport().importSuccess(); }));
    EXPECT_TRUE(runUntil([&] { return !panel.packageImport().importError(); }));

    // Closed with both clearings pending: they never reach the panel that went.
    importThroughDialog(panel, packageFile("new2.mivoext", package("x.new2", "New 2")));
    ASSERT_NE(confirmation(panel), nullptr);
    click(&panel.packageImport().confirmation()->installButton());
    importThroughDialog(panel, packageFile("bad.mivoext", "[]"));
    click(find(panel, "ExtensionLoaderClose"));
    EXPECT_TRUE(runUntil([&] { return presenter.sheet(Presentation::extensions) == nullptr; }));
    bool later = false;
    // 200 ms is well past both the 30 and the 60 ms clearings, so a timer that outlived the panel
    // would fire while the loop runs here.
    Glib::signal_timeout().connect_once([&] { later = true; }, 200);
    EXPECT_TRUE(runUntil([&] { return later; }));
}
} // namespace
