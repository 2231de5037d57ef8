#include "WebViewFixture.h"

#include "support/ServedFile.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace {
class ManyDownloadsTest : public WebViewFixture {
protected:
    ManyDownloadsTest() {
        folder = home.root() + "/Downloads";
        AppDirs::ensureDir(folder);
        savePanel.folder = folder;
    }
    // The files in the folder, hidden ones too.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder;
};

TEST_F(ManyDownloadsTest, DownloadsWaitingForTheirPanelsNeitherAreStoppedNorHoldTheTab) {
    // More at once than the engine opens connections to one server.
    const int count = 12;
    std::vector<std::unique_ptr<ServedFile>> files;
    std::string frames;
    for (int i = 0; i < count; ++i) {
        ServedFile::Options options;
        options.headers["Content-Disposition"] = "attachment; filename=\"file" + std::to_string(i) + ".bin\"";
        // The last one is long enough to be held half-way.
        std::string body = "the bytes of file " + std::to_string(i);
        if (i == count - 1)
            body = std::string(100'000, 'x') + body;
        files.push_back(
            std::make_unique<ServedFile>(server, "/file/" + std::to_string(i), std::move(body), options));
        frames += "<iframe src=\"/file/" + std::to_string(i) + "\"></iframe>";
    }
    // One is still coming in when the page's time-out passes.
    files[count - 1]->holdAt(50'000);
    server.page("/start", "<title>start</title>");
    server.page("/many", "<title>many</title>" + frames);
    server.page("/after", "<title>after</title>");
    auto view = openLoaded(makeSpace(), makeTab(server.url("/start")));

    // A short load time-out stands in for the tab's minute.
    const double timeout = 2;
    view->load(server.url("/many"), timeout);
    ASSERT_TRUE(runUntil([&] { return savePanel.requests.size() == count; }, 20))
        << savePanel.requests.size();
    // The tab goes on while every panel waits, past the time-out of the page that started them.
    view->load(server.url("/after"), BrowserTab::kLoadTimeoutSeconds);
    ASSERT_TRUE(waitForUri(view->webView(), server.url("/after")));
    runUntil([] { return false; }, timeout);
    EXPECT_TRUE(downloadList.downloads().empty());
    files[count - 1]->release();

    // One cancelled, the others kept where the user chose.
    for (auto& request : savePanel.requests)
        if (request.suggestedName == "file0.bin")
            request.answer(std::nullopt);
        else
            request.answer(folder + "/" + request.suggestedName);
    ASSERT_TRUE(runUntil([&] {
        const auto& listed = downloadList.downloads();
        return listed.size() == count - 1 && std::all_of(listed.begin(), listed.end(), [](const auto& item) {
                   return item->status() == DownloadStatus::completed;
               });
    }));
    std::vector<std::string> expected;
    for (int i = 1; i < count; ++i) {
        std::string name = "file" + std::to_string(i) + ".bin";
        expected.push_back(name);
        EXPECT_EQ(TempHome::readFile(folder + "/" + name), files[i]->body()) << name;
    }
    std::sort(expected.begin(), expected.end());
    // Nothing is left of the cancelled one, nor of where the others waited.
    EXPECT_EQ(filesInFolder(), expected);
}
} // namespace
