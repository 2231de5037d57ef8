/*
 * Opens the sheets for a new space and a new group, drives them with simulated typing and clicks,
 * and checks the records that come out. A test presents a sheet through the window state, gets its
 * content back by reference, and then looks both at the manager's lists and at the text written to
 * the preferences. Closing happens in two steps: the state drops the presentation at once, and the
 * presenter's sheet is gone after the main loop has been drained. References from the open helpers
 * are therefore used only up to that drain.
 */
#include "Views/Panels/PanelsFixture.h"

#include "Models/Settings/UserAgents.h"
#include "Models/Spaces/ProfileCoding.h"
#include "Models/Spaces/TintPreset.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Sidebar/AddGroupSheet.h"
#include "Views/Sidebar/AddProfileSheet.h"
#include "Views/Sidebar/FacedButton.h"
#include "support/SimulatedInput.h"

#include <gtkmm/switch.h>

namespace {
// The sidebar's two sheets as the window presents them, on the real space manager.
class SpaceSheetsTest : public PanelsFixture {
protected:
    AddProfileSheet& openSpaceSheet() {
        return present<AddProfileSheet>(Presentation::addProfile, "AddProfileSheet");
    }
    AddGroupSheet& openGroupSheet() {
        return present<AddGroupSheet>(Presentation::addGroup, "AddGroupSheet");
    }
    // An absent key gives the fallback text instead of failing, so a comparison of before and
    // after needs no special case for a list that was never written.
    std::string storedSpaces() { return home.preferences().data(ProfileManager::storageKey).value_or(""); }
    std::string storedGroups() { return home.preferences().data(ProfileManager::groupsKey).value_or(""); }
    // The keyboard focus of the sheet is in the field.
    bool typingInto(Presentation presentation, Gtk::Entry& field) {
        // The sheet is looked up again on each poll, so one that is not there yet counts as "not
        // focused". GTK's entry hands the keyboard focus to a text widget inside it, which is why
        // a focus below the field counts as well as the field itself.
        return runUntil([&] {
            Sheet* sheet = presenter.sheet(presentation);
            auto* focus = sheet ? sheet->get_focus() : nullptr;
            return focus && (focus == &field || focus->is_ancestor(field));
        });
    }
    // Sensitivity alone would not do: the create button stays sensitive for a blank name and shows
    // the refusal only by its opacity, 0.4 instead of 1.0.
    static bool enabled(FacedButton& button) { return button.get_sensitive() && button.get_opacity() == 1.0; }

    // The ways of closing a sheet without its create button.
    enum class Closing { cancel, closeButton, escape, closeRequest };
    // Closes the sheet in the given way and checks that it is gone. `close` may be null unless the
    // way is closeButton, since it is clicked in that case only. A failed ASSERT here leaves just
    // this helper, and the calling test goes on.
    void closeBy(Presentation presentation, Closing way, FacedButton& cancel, FacedButton* close) {
        Sheet* sheet = presenter.sheet(presentation);
        ASSERT_NE(sheet, nullptr);
        switch (way) {
        case Closing::cancel:
            click(&cancel);
            break;
        case Closing::closeButton:
            click(close);
            break;
        case Closing::escape:
            EXPECT_TRUE(SimulatedInput::pressKey(*sheet, GDK_KEY_Escape));
            break;
        case Closing::closeRequest:
            sheet->close();
            break;
        }
        // The state must be down as soon as the closing returns; the sheet itself is expected to
        // be gone only after the loop has run.
        EXPECT_FALSE(state.isPresented(presentation));
        drainMainLoop();
        EXPECT_EQ(presenter.sheet(presentation), nullptr);
    }
};
} // namespace

TEST_F(SpaceSheetsTest, TheNewSpaceSheetAddsTheSpaceWithItsChoicesAndSelectsNothing) {
    // The id is copied and the space selected so that the end of the test can show that adding a
    // space leaves the selection where it was.
    const Uuid first = profiles.profiles().front().id;
    select(first);
    AddProfileSheet& sheet = openSpaceSheet();
    EXPECT_EQ(std::string(presenter.sheet(Presentation::addProfile)->get_title()), "New Space");
    EXPECT_TRUE(presenter.sheet(Presentation::addProfile)->get_modal());
    EXPECT_TRUE(typingInto(Presentation::addProfile, sheet.nameField()));
    EXPECT_EQ(sheet.previewSymbol().symbol(), "person.fill");
    EXPECT_TRUE(sheet.ringed(0));
    EXPECT_FALSE(sheet.ringed(1));
    EXPECT_EQ(sheet.selectedUA(), kDefaultDesktopUserAgent);
    EXPECT_EQ(sheet.selectedUA(), settings.globalCustomUserAgent());
    EXPECT_TRUE(sheet.persistentSwitch().get_active());
    EXPECT_FALSE(enabled(sheet.createButton()));
    EXPECT_EQ(sheet.createButton().get_opacity(), 0.4);

    // The blanks around the name do not keep the button back, and they are gone from the stored
    // name: "  Work  " becomes "Work" below.
    type(&sheet.nameField(), "  Work  ");
    EXPECT_TRUE(enabled(sheet.createButton()));
    click(&sheet.iconButton(2));
    EXPECT_EQ(sheet.previewSymbol().symbol(), "moon.fill");
    click(&sheet.tintButton(3));
    EXPECT_TRUE(sheet.ringed(3));
    EXPECT_FALSE(sheet.ringed(0));
    // The accent recolours what is tinted at once.
    Gdk::RGBA tint = hexToColor(TintPreset::all()[3].hex);
    // The symbol lies inside the button's face, so a face holding another kind of widget gives
    // null here and stops the test before the colour is read.
    auto* chosenSymbol = dynamic_cast<const SymbolView*>(sheet.iconButton(2).face().child());
    ASSERT_NE(chosenSymbol, nullptr);
    EXPECT_EQ(chosenSymbol->color(), tint);
    // std::get throws if the first fill is not a gradient, so this also checks the kind of fill.
    // Only the gradient's first stop is compared with the tint.
    EXPECT_EQ(std::get<Gradient>(sheet.previewTile().fills()[0]).stops[0].color, tint);
    EXPECT_EQ(std::get<Gradient>(sheet.createButton().face().fills()[0]).stops[0].color, tint);

    // Each preset row chooses its whole string; the phones' and the settings' agents are among them.
    const auto& presets = userAgentPresets();
    // The size is asserted because the fixed indexes up to 7 below would otherwise reach past the
    // end of a shorter list.
    ASSERT_EQ(presets.size(), 8u);
    EXPECT_EQ(presets[1].label, "Safari 18 \u00B7 Mac");
    EXPECT_EQ(presets[1].ua, kDefaultDesktopUserAgent);
    EXPECT_EQ(presets[2].label, "Safari 18 \u00B7 iPhone");
    EXPECT_EQ(presets[2].ua, kPhoneUserAgent);
    // The loop leaves the last preset chosen, so the space created further down must carry the
    // agent of presets[7].
    for (std::size_t i = 0; i < presets.size(); ++i) {
        click(&sheet.userAgentButton(i));
        EXPECT_EQ(sheet.selectedUA(), presets[i].ua) << presets[i].label;
    }
    EXPECT_EQ(presets[7].label, "Googlebot");
    // A search backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with this prefix.
    EXPECT_EQ(presets[7].ua.rfind("Mozilla/5.0 (compatible; Googlebot/2.1; +", 0), 0u);
    EXPECT_EQ(presets[7].ua.back(), ')');

    sheet.persistentSwitch().set_active(false);
    std::size_t before = profiles.profiles().size();
    click(&sheet.createButton());
    EXPECT_FALSE(state.isPresented(Presentation::addProfile));
    ASSERT_EQ(profiles.profiles().size(), before + 1);
    // A copy, so the checks below do not depend on an element inside the manager's list.
    const Profile made = profiles.profiles().back();
    EXPECT_EQ(made.name, "Work");
    EXPECT_EQ(made.userAgent, presets[7].ua);
    EXPECT_EQ(made.icon, "moon.fill");
    EXPECT_EQ(made.tintColorHex, TintPreset::all()[3].hex);
    EXPECT_FALSE(made.isPersistent) << "an Incognito space";
    EXPECT_FALSE(made.groupID);
    // Asserted first because at() throws on the next line when the new space has no view model. A
    // new space starts with one tab.
    ASSERT_TRUE(profiles.viewModels().count(made.id));
    EXPECT_EQ(profiles.viewModels().at(made.id)->tabs().size(), 1u);
    // Decoding the stored text shows that the space was already written when the press returned,
    // last in the list and equal in every compared field.
    EXPECT_EQ(ProfileCoding::decodeProfiles(storedSpaces()).value().back(), made);
    EXPECT_EQ(state.selectedProfileID(), first);
    drainMainLoop();
    EXPECT_EQ(presenter.sheet(Presentation::addProfile), nullptr);
}

TEST_F(SpaceSheetsTest, ASpaceOrGroupNameOfWhiteSpaceIsRefusedAndOthersAreStoredTrimmed) {
    // Pairs a typed name with the name expected in the store; nullopt means that the name is
    // refused. U+00A0 and U+3000 take several bytes each in UTF-8, so trimming by single ASCII
    // characters would let that case through. The blank inside "My Work" has to survive.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"", std::nullopt},
        {" ", std::nullopt},
        {" \t ", std::nullopt},
        {"\n\n", std::nullopt},
        {"\u00A0\u3000", std::nullopt},
        {"Work", "Work"},
        {"  Work  ", "Work"},
        {"\nWork\r\n", "Work"},
        {"My Work", "My Work"},
    };
    for (const auto& [typed, expected] : cases) {
        AddProfileSheet& spaces = openSpaceSheet();
        type(&spaces.nameField(), typed);
        EXPECT_EQ(enabled(spaces.createButton()), expected.has_value()) << '"' << typed << '"';
        // Accepted names pile up in the same home from case to case, so the count is taken anew
        // just before each attempt.
        std::size_t count = profiles.profiles().size();
        // Called directly and not by a click, so the refusal is checked in the method itself,
        // whatever the button looks like.
        spaces.createSpace();
        // An accepted name closes the sheet, and a refused one leaves it up.
        EXPECT_EQ(state.isPresented(Presentation::addProfile), !expected) << '"' << typed << '"';
        if (expected)
            EXPECT_EQ(profiles.profiles().back().name, *expected);
        else
            EXPECT_EQ(profiles.profiles().size(), count);
        // A refused name has left its sheet open. It is put down here so that the next case begins
        // with a new one.
        state.dismiss(Presentation::addProfile);
        drainMainLoop();

        AddGroupSheet& groups = openGroupSheet();
        type(&groups.nameField(), typed);
        EXPECT_EQ(enabled(groups.createButton()), expected.has_value()) << '"' << typed << '"';
        // Groups follow the same rule as spaces and are counted apart from them.
        std::size_t groupCount = profiles.groups().size();
        groups.create();
        EXPECT_EQ(state.isPresented(Presentation::addGroup), !expected) << '"' << typed << '"';
        if (expected)
            EXPECT_EQ(profiles.groups().back().name, *expected);
        else
            EXPECT_EQ(profiles.groups().size(), groupCount);
        state.dismiss(Presentation::addGroup);
        drainMainLoop();
    }
}

TEST_F(SpaceSheetsTest, TheNewGroupSheetFilesAGroupOfTheChosenSymbol) {
    AddGroupSheet& sheet = openGroupSheet();
    EXPECT_EQ(std::string(presenter.sheet(Presentation::addGroup)->get_title()), "New Group");
    EXPECT_TRUE(presenter.sheet(Presentation::addGroup)->get_modal());
    EXPECT_TRUE(typingInto(Presentation::addGroup, sheet.nameField()));
    EXPECT_EQ(sheet.icon(), "folder.fill");
    type(&sheet.nameField(), "Clients");
    click(&sheet.iconButton(6));
    EXPECT_EQ(sheet.icon(), "gamecontroller.fill");
    click(&sheet.createButton());
    EXPECT_FALSE(state.isPresented(Presentation::addGroup));
    // Exactly one group, so this also shows that the home began with none.
    ASSERT_EQ(profiles.groups().size(), 1u);
    EXPECT_EQ(profiles.groups()[0].name, "Clients");
    EXPECT_EQ(profiles.groups()[0].icon, "gamecontroller.fill");
    EXPECT_TRUE(profiles.groups()[0].isExpanded);
    // Lets the first sheet go before the next is opened; `sheet` must not be used from here on.
    drainMainLoop();

    // The same name again is another group; untouched, the symbol is the folder.
    AddGroupSheet& again = openGroupSheet();
    type(&again.nameField(), "Clients");
    click(&again.createButton());
    ASSERT_EQ(profiles.groups().size(), 2u);
    // Names need not be unique: the two groups called "Clients" are told apart by their ids.
    EXPECT_NE(profiles.groups()[0].id, profiles.groups()[1].id);
    EXPECT_EQ(profiles.groups()[1].icon, "folder.fill");
    // Compares the whole list, so the order and the fields of both groups must survive the way
    // through the stored text.
    EXPECT_EQ(ProfileCoding::decodeGroups(storedGroups()).value(), profiles.groups());
}

TEST_F(SpaceSheetsTest, EveryOtherWayOfClosingStoresNothingAndTheSheetsOpenAgainFromTheDefaults) {
    // All four ways run on the same home, one after another, so something stored by one of them
    // would also upset the checks of the later rounds.
    for (Closing way : {Closing::cancel, Closing::closeButton, Closing::escape, Closing::closeRequest}) {
        std::string spacesBefore = storedSpaces(), groupsBefore = storedGroups();
        std::size_t count = profiles.profiles().size();

        AddProfileSheet& spaces = openSpaceSheet();
        // Each choice is moved away from its default before closing. Otherwise a sheet that kept
        // its old state would look the same as a new one below.
        type(&spaces.nameField(), "Work");
        click(&spaces.iconButton(4));
        click(&spaces.tintButton(2));
        click(&spaces.userAgentButton(5));
        spaces.persistentSwitch().set_active(false);
        closeBy(Presentation::addProfile, way, spaces.cancelButton(), &spaces.closeButton());
        EXPECT_EQ(profiles.profiles().size(), count);
        EXPECT_EQ(storedSpaces(), spacesBefore);

        // Opened again after the cancelled one: the name, symbol, tint, agent and switch must all
        // be back at their defaults.
        AddProfileSheet& fresh = openSpaceSheet();
        EXPECT_EQ(std::string(fresh.nameField().get_text()), "");
        EXPECT_EQ(fresh.selectedIcon(), "person.fill");
        EXPECT_TRUE(fresh.ringed(0));
        EXPECT_EQ(fresh.selectedUA(), kDefaultDesktopUserAgent);
        EXPECT_TRUE(fresh.persistentSwitch().get_active());
        state.dismiss(Presentation::addProfile);
        drainMainLoop();

        // Going on would hand closeBy a null button to click.
        if (way == Closing::closeButton)
            continue; // the group sheet has none
        AddGroupSheet& groups = openGroupSheet();
        type(&groups.nameField(), "Clients");
        click(&groups.iconButton(3));
        closeBy(Presentation::addGroup, way, groups.cancelButton(), nullptr);
        EXPECT_TRUE(profiles.groups().empty());
        EXPECT_EQ(storedGroups(), groupsBefore);
        AddGroupSheet& freshGroup = openGroupSheet();
        EXPECT_EQ(std::string(freshGroup.nameField().get_text()), "");
        EXPECT_EQ(freshGroup.icon(), "folder.fill");
        state.dismiss(Presentation::addGroup);
        drainMainLoop();
    }
}

// "Create Space" is never disabled: a name of nothing or of blanks only shows in its 0.4 opacity,
// and a press then changes nothing and keeps the sheet open.
TEST_F(SpaceSheetsTest, TheNewSpaceCreateButtonTakesPressesAndRefusesABlankNameSilently) {
    AddProfileSheet& sheet = openSpaceSheet();
    // "Work" stands between blank names so that the opacity is seen going both ways: 0.4, 0.4, 1.0
    // and back to 0.4.
    for (const char* typed : {"", " \t ", "Work", ""}) {
        type(&sheet.nameField(), typed);
        bool named = std::string(typed) == "Work";
        EXPECT_TRUE(sheet.createButton().get_sensitive()) << '"' << typed << '"';
        // GTK gives pointer events only to widgets that can be targeted, so a sensitive button
        // could still miss presses without this.
        EXPECT_TRUE(sheet.createButton().get_can_target()) << '"' << typed << '"';
        EXPECT_EQ(sheet.createButton().get_opacity(), named ? 1.0 : 0.4) << '"' << typed << '"';
    }
    std::size_t count = profiles.profiles().size();
    std::string before = storedSpaces();
    for (const char* typed : {"", "  "}) {
        type(&sheet.nameField(), typed);
        click(&sheet.createButton());
        EXPECT_TRUE(state.isPresented(Presentation::addProfile)) << '"' << typed << '"';
        // The same sheet object must still be the child; one rebuilt in its place would have lost
        // what was typed.
        EXPECT_EQ(presenter.sheet(Presentation::addProfile)->get_child(), &sheet);
        EXPECT_EQ(std::string(sheet.nameField().get_text()), typed) << "the sheet keeps its state";
    }
    EXPECT_EQ(profiles.profiles().size(), count);
    EXPECT_EQ(storedSpaces(), before);
}
