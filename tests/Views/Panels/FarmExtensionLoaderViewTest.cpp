#include "Views/Panels/FarmExtensionLoaderView.h"

#include "ExtensionsPanelFixture.h"
#include "Views/Panels/MivoToggleStyle.h"

#include <glibmm/main.h>

namespace {
const char* const kRefresh = "mivo.farm.autorefresh";
const char* const kEngagement = "mivo.farm.engagement";

// An on-demand package, switched off as written.
MivoExtension farmPackage(const std::string& id, const std::string& name) {
    return package(id, name, MivoExtension::RunAt::onDemand, false);
}

class FarmExtensionLoaderViewTest : public ExtensionsPanelFixture {
protected:
    // The sheet is the farm's: it is presented over the phone farm.
    FarmExtensionLoaderView& openPanel() {
        state.present(Presentation::phoneFarm);
        return open<FarmExtensionLoaderView>(Presentation::farmExtensions, "FarmExtensionLoaderView");
    }
    std::optional<std::string> storedFarm() {
        return home.preferences().data(FarmExtensionManager::storageKey);
    }
    std::optional<std::string> storedBrowser() {
        return home.preferences().data(ExtensionManager::storageKey);
    }
    // Imports the package through the dialog and, when asked, confirms it.
    void importConfirmed(ExtensionPanel& panel, const std::string& path) {
        importThroughDialog(panel, path);
        if (PackageConfirmation* asked = panel.packageImport().confirmation()) {
            click(&asked->installButton());
            drainMainLoop();
        }
    }
};

TEST_F(FarmExtensionLoaderViewTest, ItInstallsSwitchesAndRemovesOnTheFarmsListOnly) {
    auto browserBefore = storedBrowser();
    farmExtensions.uninstall(kEngagement);
    FarmExtensionLoaderView& panel = openPanel();
    EXPECT_EQ(std::string(presenter.sheet(Presentation::farmExtensions)->get_title()), "Farm Extensions");
    EXPECT_EQ(textOf(panel, "ExtensionsTitle"), "FARM EXTENSIONS");
    EXPECT_TRUE(drawn(find(panel, "FarmExtensionsNote")));
    EXPECT_EQ(cardIds(panel), (std::vector<std::string>{kEngagement}));
    EXPECT_FALSE(drawn(find(panel, "ExtensionsActivePill")));

    // Installed from its card: at the end, switched off, the pill unchanged.
    click(find(*panel.card(kEngagement), "ExtensionCardInstall"));
    EXPECT_EQ(rowIds(panel).back(), kEngagement);
    EXPECT_FALSE(farmExtensions.extensions().back().isEnabled);
    EXPECT_FALSE(drawn(find(panel, "ExtensionsAvailable")));
    EXPECT_FALSE(drawn(find(panel, "ExtensionsActivePill")));

    // The switch and the trash act on the farm's list and store it; the browser's stays as it was.
    click(find(*panel.row(kRefresh), "ExtensionRowSwitch"));
    EXPECT_TRUE(farmExtensions.extensions().front().isEnabled);
    EXPECT_EQ(textOf(panel, "ExtensionsActiveCount"), "1 active");
    auto stored = ExtensionCoding::decodeList(*storedFarm());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->front().isEnabled);
    ExtensionRow& refresh = *panel.row(kRefresh);
    SimulatedInput::hover(refresh, true);
    click(find(refresh, "ExtensionRowTrash"));
    EXPECT_EQ(panel.row(kRefresh), nullptr);
    EXPECT_EQ(cardIds(panel), (std::vector<std::string>{kRefresh}));
    EXPECT_EQ(ExtensionCoding::decodeList(*storedFarm())->size(), 4u);
    EXPECT_EQ(storedBrowser(), browserBefore);
    EXPECT_EQ(extensions.extensions().size(), 5u);
}

TEST_F(FarmExtensionLoaderViewTest, ImportInstallsANewPackageAndSaysSoWhenItsIdIsInstalled) {
    FarmExtensionLoaderView& panel = openPanel();
    auto browserBefore = storedBrowser();

    // An on-demand record gets a switch like every farm record; its script runs on every page.
    std::string path = packageFile("tap.mivoext", farmPackage("x.tap", "Tap Kit"));
    importThroughDialog(panel, path);
    PackageConfirmation* asked = confirmation(panel);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(texts(*asked, "PackageConfirmationCarry"),
              (std::vector<std::string>{"\u2022 runs a script on every page"}));
    click(&asked->installButton());
    drainMainLoop();
    EXPECT_EQ(panel.packageImport().importSuccess(), "Farm extension installed!");
    ExtensionRow* tap = panel.row("x.tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(drawn(find(*tap, "ExtensionRowSwitch")));
    EXPECT_FALSE(drawn(find(*tap, "ExtensionRowPin")));
    EXPECT_EQ(storedBrowser(), browserBefore);

    // A package of an installed id, a catalogue one included, is refused in the red line, asking
    // nothing, and the installed record is kept.
    auto before = storedFarm();
    for (const auto& [file, id] :
         {std::pair{"again.mivoext", "x.tap"}, std::pair{"refresh.mivoext", kRefresh}}) {
        importThroughDialog(panel, packageFile(file, farmPackage(id, "Another")));
        EXPECT_EQ(panel.packageImport().confirmation(), nullptr) << id;
        ASSERT_TRUE(panel.packageImport().importError()) << id;
    }
    EXPECT_EQ(panel.packageImport().importError(), "\u201CFarm Auto-Refresh\u201D is already installed.");
    EXPECT_EQ(storedFarm(), before);
    EXPECT_EQ(farmExtensions.extensions().front().name, "Farm Auto-Refresh");

    // A list of records is refused with the reader's reason.
    importThroughDialog(panel, packageFile("list.mivoext", "[]"));
    EXPECT_NE(panel.packageImport().importError()->find("single JSON object"), std::string::npos);

    // A package whose id a catalogue record has takes its card away.
    farmExtensions.uninstall(kEngagement);
    EXPECT_EQ(cardIds(panel), (std::vector<std::string>{kEngagement}));
    importConfirmed(panel, packageFile("engage.mivoext", farmPackage(kEngagement, "Own Engagement")));
    EXPECT_TRUE(cardIds(panel).empty());
}

TEST_F(FarmExtensionLoaderViewTest, ItsMessageTimersGoWithThePanel) {
    PackageImport::successMilliseconds = 20;
    PackageImport::errorMilliseconds = 20;
    FarmExtensionLoaderView& panel = openPanel();
    importThroughDialog(panel, packageFile("new.mivoext", farmPackage("x.new", "New")));
    ASSERT_NE(confirmation(panel), nullptr);
    // Both lines set in one turn, their clearings pending as the panel closes.
    click(&panel.packageImport().confirmation()->installButton());
    importThroughDialog(panel, packageFile("refresh.mivoext", farmPackage(kRefresh, "Again")));
    EXPECT_TRUE(panel.packageImport().importError() && panel.packageImport().importSuccess());
    click(find(panel, "ExtensionLoaderClose"));
    EXPECT_TRUE(runUntil([&] { return presenter.sheet(Presentation::farmExtensions) == nullptr; }));
    bool later = false;
    Glib::signal_timeout().connect_once([&] { later = true; }, 150);
    EXPECT_TRUE(runUntil([&] { return later; }));
    // Opened again it starts empty.
    FarmExtensionLoaderView& again = openPanel();
    EXPECT_EQ(again.packageImport().importSuccess(), std::nullopt);
    EXPECT_EQ(again.packageImport().importError(), std::nullopt);
}
} // namespace
