#pragma once

#include "ShownSpaceFixture.h"
#include "Views/Canvas/TabStrip.h"
#include "support/XDisplay.h"

#include <gtest/gtest.h>

// The main window showing one space, its tab at a page of the loopback server, for tests of the
// space's tab row as the user sees it.
class TabRowFixture : public ShownSpaceFixture, public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        server.page("/a", "<title>Alpha</title>");
        work = storeSpace("Work", {"/a"});
        launch();
        pick(work);
    }
    TabStrip& strip() { return canvasOf(work).tabStrip(); }
    std::shared_ptr<BrowserViewModel> list() { return canvasOf(work).viewModel(); }

    Uuid work;
};
