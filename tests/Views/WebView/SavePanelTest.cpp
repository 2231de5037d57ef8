/*
 * Checks which folder the save panel opens in: the given one, else Downloads under home, else home
 * itself.
 */
#include "Views/WebView/FileChooserSavePanel.h"

#include "Platform/AppDirs.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

TEST(FileChooserSavePanel, StartsInTheDownloadsFolderOrFallsBackToHome) {
    TempHome home;
    std::string root = home.root();
    EXPECT_EQ(FileChooserSavePanel::startFolder("/media/files/Downloads", root), "/media/files/Downloads");
    // No user folders set up: never the working directory.
    EXPECT_EQ(FileChooserSavePanel::startFolder(nullptr, root), root);
    EXPECT_EQ(FileChooserSavePanel::startFolder("", root), root);
    // The null folder gave home above; creating Downloads is what changes the answer.
    AppDirs::ensureDir(root + "/Downloads");
    EXPECT_EQ(FileChooserSavePanel::startFolder(nullptr, root), root + "/Downloads");
}
