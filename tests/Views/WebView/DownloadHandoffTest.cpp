#include "Views/WebView/DownloadHandoff.h"
#include "Views/WebView/SavedDownload.h"
#include "Views/WebView/ScriptedSavePanel.h"

#include "Platform/SignalConnection.h"

#include "support/Engine.h"
#include "support/MainLoop.h"
#include "support/ServedFile.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// Builds a body whose bytes tell their position: with seed 'a' (97) it starts 97, 104, 111. As 7
// and 253 share no factor, the sequence repeats only after 253 bytes, so a resume that drops or
// doubles 100000 bytes gives a different text. Different seed letters differ at every position.
std::string pattern(std::size_t size, char seed) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(seed)) % 253);
    return text;
}

// Any failure of stat counts as absent, a missing parent folder included.
bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Returns a view the caller owns and must unref. The session has to be given at construction, as a
// web view's session cannot be changed later.
WebKitWebView* makeWebView(WebKitNetworkSession* session) {
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", session, nullptr));
    // A new widget has a floating reference; sinking it makes it an owned one, which the later
    // g_object_unref gives back.
    g_object_ref_sink(view);
    // The handler's result is the signal's result: true means the decision has been dealt with,
    // false leaves it to WebKit's default.
    g_signal_connect(
        view, "decide-policy",
        G_CALLBACK(+[](WebKitWebView* webView, WebKitPolicyDecision* decision, WebKitPolicyDecisionType,
                       gpointer) { return DownloadHandoff::decideResponsePolicy(webView, decision); }),
        nullptr);
    return view;
}

class DownloadHandoffTest : public testing::Test {
protected:
    void SetUp() override {
        ensureGtk();
        session = GObjectPtr<WebKitNetworkSession>::adopt(webkit_network_session_new_ephemeral());
        view = makeWebView(session.get());
        handoff = std::make_unique<DownloadHandoff>(view, manager, panel);
        downloadStarted =
            SignalConnection(session.get(), "download-started",
                             G_CALLBACK(+[](WebKitNetworkSession*, WebKitDownload* download, gpointer self) {
                                 static_cast<DownloadHandoffTest*>(self)->started = download;
                             }),
                             this);
        folder = home.root() + "/Downloads";
        AppDirs::ensureDir(folder);
        // As the browser's panel does: the engine writes there while the user is asked.
        panel.folder = folder;
    }
    void TearDown() override {
        handoff.reset();
        webkit_web_view_stop_loading(view);
        g_object_unref(view);
        drainMainLoop();
    }

    // Loads the address and answers the save panel with a file in the downloads folder.
    std::shared_ptr<DownloadItem> download(const std::string& url, const std::string& name = "file.bin") {
        return downloadTo(view, url, panel, manager, folder + "/" + name);
    }

    // Members are destroyed in reverse order, so the signal connection ends before the session it
    // listens to, and the manager and panel outlive the handoff.
    TempHome home;
    LoopbackServer server;
    DownloadManager manager;
    ScriptedSavePanel panel;
    GObjectPtr<WebKitNetworkSession> session;
    WebKitWebView* view = nullptr;
    std::unique_ptr<DownloadHandoff> handoff;
    // The engine download started last.
    WebKitDownload* started = nullptr;
    SignalConnection downloadStarted;
    std::string folder;
};
} // namespace

TEST_F(DownloadHandoffTest, AFileResponseBecomesOneListedDownloadOfItsOwnTab) {
    // A second tab of the same space hears the same session but takes nothing of the first's.
    WebKitWebView* otherView = makeWebView(session.get());
    ScriptedSavePanel otherPanel;
    DownloadManager otherManager;
    // Both handoffs share one session, so the second also gets the chance to claim the first's
    // download.
    auto other = std::make_unique<DownloadHandoff>(otherView, otherManager, otherPanel);

    ServedFile::Options options;
    options.contentType = "text/plain";
    // A text/plain response could be shown in the view; only this header makes it a download. The
    // capital A checks that the disposition type is matched without regard to case.
    options.headers["Content-Disposition"] = "Attachment; filename=\"report.txt\"";
    ServedFile file(server, "/report", pattern(300000, 'a'), options);
    auto item = download(file.url(), "report.txt");
    ASSERT_TRUE(item);
    ASSERT_EQ(panel.requests.size(), 1u);
    EXPECT_EQ(panel.requests[0].suggestedName, "report.txt");
    EXPECT_TRUE(manager.showPanel());
    EXPECT_EQ(item->localPath(), folder + "/report.txt");
    EXPECT_EQ(item->sourceURL().string(), file.url());
    EXPECT_EQ(item->totalBytes(), 300000);

    ASSERT_TRUE(settlesAs(item, DownloadStatus::completed));
    EXPECT_EQ(item->progress(), 1.0);
    EXPECT_EQ(item->receivedBytes(), 300000);
    EXPECT_EQ(TempHome::readFile(folder + "/report.txt"), file.body());
    // Two temporary names must be gone: the engine's own .wkdownload file and the item's file for
    // kept bytes.
    EXPECT_FALSE(exists(folder + "/report.txt.wkdownload"));
    EXPECT_FALSE(exists(DownloadItem::partialPathFor(folder + "/report.txt", item->id())));
    EXPECT_TRUE(otherPanel.requests.empty());
    EXPECT_TRUE(otherManager.downloads().empty());
    // A single request shows that the response already under way became the download, instead of
    // the address being fetched again.
    EXPECT_EQ(file.requests(), 1);

    // As in TearDown, the handoff is destroyed before its view is released.
    other.reset();
    g_object_unref(otherView);
}

TEST_F(DownloadHandoffTest, CancellingThePanelListsNothingAndAConfirmedFileIsReplaced) {
    ServedFile file(server, "/f.zip", pattern(50000, 'b'));
    webkit_web_view_load_uri(view, file.url().c_str());
    ASSERT_TRUE(runUntil([&] { return panel.requests.size() == 1; }));
    // No path means the user cancelled the panel.
    panel.requests[0].answer(std::nullopt);
    drainMainLoop();
    EXPECT_TRUE(manager.downloads().empty());

    // The file already lies at the chosen path when the download starts, so finishing has to
    // replace it, not fail or pick another name.
    TempHome::writeFile(folder + "/f.zip", "an older file the user chose to replace");
    auto item = download(file.url(), "f.zip");
    ASSERT_TRUE(item);
    ASSERT_TRUE(settlesAs(item, DownloadStatus::completed));
    EXPECT_EQ(TempHome::readFile(folder + "/f.zip"), file.body());
    EXPECT_EQ(manager.downloads().size(), 1u);
}

TEST_F(DownloadHandoffTest, APausedDownloadResumesToTheServedBytes) {
    struct Case {
        const char* name;
        bool honoursRanges;
        bool honoursIfRange;
        bool changes;
    };
    // The server varies in three ways: whether it answers a range, whether it checks If-Range
    // first, and whether the file changes during the pause. In the third case it sends a range of
    // the new version, which must not be joined to the old bytes.
    const Case cases[] = {
        {"range honoured", true, false, false},
        {"range ignored", false, false, false},
        {"changed, range of the new version", true, false, true},
        {"changed, whole new version", true, true, true},
    };
    // The space's user agent and cookies go with the resumed request.
    webkit_settings_set_user_agent(webkit_web_view_get_settings(view), "Mozilla/5.0 (Space of its own)");
    // A maximum age of -1 makes it a session cookie, which is enough for the ephemeral session
    // used here.
    SoupCookie* cookie = soup_cookie_new("sid", "42", "127.0.0.1", "/", -1);
    bool added = false;
    webkit_cookie_manager_add_cookie(
        webkit_network_session_get_cookie_manager(session.get()), cookie, nullptr,
        [](GObject*, GAsyncResult*, gpointer done) { *static_cast<bool*>(done) = true; }, &added);
    soup_cookie_free(cookie);
    // Adding the cookie finishes asynchronously; a load started earlier could go out without it.
    // The callback also writes to the local `added`, so the test must stay in scope until then.
    ASSERT_TRUE(runUntil([&] { return added; }));

    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A name for each case keeps one case's files from passing for another's.
        std::string name = "file" + std::to_string(index++) + ".bin";
        ServedFile::Options options;
        options.honoursRanges = c.honoursRanges;
        options.honoursIfRange = c.honoursIfRange;
        ServedFile file(server, "/" + name, pattern(400000, 'c'), options);
        // The server stops after 100000 of 400000 bytes, so the pause below meets a transfer that
        // is certainly unfinished.
        file.holdAt(100000);
        auto item = download(file.url(), name);
        ASSERT_TRUE(item);
        ASSERT_TRUE(runUntil([&] { return item->receivedBytes() == 100000; }));
        item->pause();
        ASSERT_TRUE(settlesAs(item, DownloadStatus::paused));
        ASSERT_TRUE(item->resumeData());
        EXPECT_EQ(item->resumeData()->byteCount, 100000);
        std::string partial = DownloadItem::partialPathFor(folder + "/" + name, item->id());
        // The kept file has to be an exact prefix of the body, as the resumed bytes are added
        // right behind it.
        EXPECT_EQ(TempHome::readFile(partial), file.body().substr(0, 100000));

        // The hold is lifted before the resume so that the second answer can run to its end.
        file.release();
        if (c.changes)
            file.change(pattern(250000, 'd'));
        // The second call comes before the first has had any effect through the main loop. It must
        // not start another transfer, which the request count below would show.
        item->resume();
        item->resume();
        ASSERT_TRUE(settlesAs(item, DownloadStatus::completed));
        EXPECT_EQ(item->progress(), 1.0);
        EXPECT_EQ(item->receivedBytes(), static_cast<std::int64_t>(file.body().size()));
        EXPECT_EQ(TempHome::readFile(folder + "/" + name), file.body());
        EXPECT_FALSE(exists(partial));
        // Index 1 is the resumed request. Range offsets count from zero, so after 100000 kept
        // bytes (0 to 99999) the next one needed is 100000.
        EXPECT_EQ(file.ranges()[1], "bytes=100000-");
        EXPECT_NE(file.cookies()[1].find("sid=42"), std::string::npos);
        EXPECT_EQ(file.userAgents()[0], "Mozilla/5.0 (Space of its own)");
        EXPECT_EQ(file.userAgents()[1], "Mozilla/5.0 (Space of its own)");
        // Two requests are the first load and the resume. A changed file sent as a range costs a
        // third: the partial answer is of no use with the old bytes, so the whole file is fetched
        // again. A server that honours If-Range sends the new version whole at once, which keeps
        // the count at two.
        int requests = c.changes && !c.honoursIfRange ? 3 : 2;
        EXPECT_EQ(file.requests(), requests);
        // The resume asks only for the bytes the pause did not keep.
        if (c.honoursRanges && !c.changes) {
            // That is 400000 bytes less the 100000 already on disk.
            EXPECT_EQ(file.bodySizes()[1], 300000u);
        }

        // Nothing starts again once it is finished.
        item->resume();
        item->pause();
        item->cancel();
        drainMainLoop();
        EXPECT_EQ(item->status(), DownloadStatus::completed);
        EXPECT_EQ(file.requests(), requests);
    }
}

// Covers cancelling both from a running and from a paused state, since the bytes lie in different
// files in the two.
TEST_F(DownloadHandoffTest, CancelEndsTheDownloadAndLeavesNoFiles) {
    ServedFile file(server, "/c.bin", pattern(200000, 'e'));
    file.holdAt(60000);
    auto running = download(file.url(), "running.bin");
    ASSERT_TRUE(running);
    ASSERT_TRUE(runUntil([&] { return running->receivedBytes() == 60000; }));
    running->cancel();
    ASSERT_TRUE(settlesAs(running, DownloadStatus::cancelled));

    auto paused = download(file.url(), "paused.bin");
    ASSERT_TRUE(paused);
    ASSERT_TRUE(runUntil([&] { return paused->receivedBytes() == 60000; }));
    paused->pause();
    ASSERT_TRUE(settlesAs(paused, DownloadStatus::paused));
    paused->cancel();
    // A resume after the cancel must not revive the item; the request count of two below confirms
    // that nothing was sent for it.
    paused->resume();
    ASSERT_TRUE(settlesAs(paused, DownloadStatus::cancelled));
    // The resume data stays on a cancelled item although its kept file is deleted, so its presence
    // alone does not mean the item can continue.
    EXPECT_TRUE(paused->resumeData());

    // The engine's late reports change nothing.
    runUntil([] { return false; }, 0.3);
    EXPECT_EQ(running->status(), DownloadStatus::cancelled);
    EXPECT_EQ(paused->status(), DownloadStatus::cancelled);
    EXPECT_EQ(file.requests(), 2);
    for (const auto& item : {running, paused}) {
        std::string path = *item->localPath();
        EXPECT_FALSE(exists(path)) << path;
        EXPECT_FALSE(exists(path + ".wkdownload")) << path;
        EXPECT_FALSE(exists(DownloadItem::partialPathFor(path, item->id()))) << path;
    }
}

TEST_F(DownloadHandoffTest, ABrokenTransferFailsAndIsNeverCompleted) {
    ServedFile file(server, "/b.bin", pattern(200000, 'f'));
    file.holdAt(80000);
    auto first = download(file.url(), "first.bin");
    ASSERT_TRUE(first);
    ASSERT_TRUE(runUntil([&] { return first->receivedBytes() == 80000; }));
    // Breaks the connection with 80000 of the announced 200000 bytes delivered; the short file
    // must not pass for a complete one.
    file.dropWaiting();
    ASSERT_TRUE(settlesAs(first, DownloadStatus::failed));

    // A resumed transfer that breaks fails too, keeping what it needs to continue.
    auto resumed = download(file.url(), "resumed.bin");
    ASSERT_TRUE(resumed);
    ASSERT_TRUE(runUntil([&] { return resumed->receivedBytes() == 80000; }));
    resumed->pause();
    ASSERT_TRUE(settlesAs(resumed, DownloadStatus::paused));
    // The new hold is set before the resume, so the second transfer stops in turn: 80000 kept
    // bytes plus 70000 new ones make 150000.
    file.holdAt(150000);
    resumed->resume();
    ASSERT_TRUE(runUntil([&] { return resumed->receivedBytes() == 150000; }));
    file.dropWaiting();
    ASSERT_TRUE(settlesAs(resumed, DownloadStatus::failed));
    ASSERT_TRUE(resumed->resumeData());
    // The count covers the bytes of both transfers, so a further resume would go on at 150000 and
    // not at 80000.
    EXPECT_EQ(resumed->resumeData()->byteCount, 150000);

    // The condition is never true, so this just runs the main loop for 0.3 seconds and gives late
    // signals time to arrive.
    runUntil([] { return false; }, 0.3);
    EXPECT_EQ(first->status(), DownloadStatus::failed);
    EXPECT_EQ(resumed->status(), DownloadStatus::failed);

    // Clearing the list takes a failed item's kept bytes with it.
    std::string partial = resumed->resumeData()->partialPath;
    EXPECT_TRUE(exists(partial));
    // The test still holds `resumed`, so the kept file has to go because of the clearing itself
    // and not because the item is destroyed.
    manager.clearCompleted();
    EXPECT_TRUE(manager.downloads().empty());
    EXPECT_FALSE(exists(partial));
}

TEST_F(DownloadHandoffTest, CancelInThePausesTurnCancelsTheEngineOnce) {
    ServedFile file(server, "/p.bin", pattern(200000, 'i'));
    file.holdAt(70000);
    auto item = download(file.url(), "p.bin");
    ASSERT_TRUE(item);
    ASSERT_TRUE(runUntil([&] { return item->receivedBytes() == 70000; }));
    // The test does not run the main loop between these five calls, so they all reach the item
    // before the engine's answer to the first pause is handled. Whatever was asked in between, the
    // cancel has to win.
    item->pause();
    item->resume();
    item->cancel();
    item->pause();
    item->cancel();
    ASSERT_TRUE(settlesAs(item, DownloadStatus::cancelled));
    runUntil([] { return false; }, 0.3);
    EXPECT_EQ(item->status(), DownloadStatus::cancelled);
    EXPECT_FALSE(exists(folder + "/p.bin"));
    EXPECT_FALSE(exists(DownloadItem::partialPathFor(folder + "/p.bin", item->id())));
}

// Both items aim at the same final path, so their kept bytes must be told apart by something else:
// partialPathFor also takes the item's id.
TEST_F(DownloadHandoffTest, TwoPausedDownloadsToOneNameKeepTheirOwnBytes) {
    ServedFile firstFile(server, "/one.bin", pattern(300000, 'j'));
    ServedFile secondFile(server, "/two.bin", pattern(260000, 'k'));
    firstFile.holdAt(90000);
    secondFile.holdAt(120000);
    auto first = download(firstFile.url(), "same.bin");
    ASSERT_TRUE(first);
    ASSERT_TRUE(runUntil([&] { return first->receivedBytes() == 90000; }));
    first->pause();
    ASSERT_TRUE(settlesAs(first, DownloadStatus::paused));
    auto second = download(secondFile.url(), "same.bin");
    ASSERT_TRUE(second);
    ASSERT_TRUE(runUntil([&] { return second->receivedBytes() == 120000; }));
    second->pause();
    ASSERT_TRUE(settlesAs(second, DownloadStatus::paused));
    // With one shared path the second pause would overwrite the first item's 90000 bytes with
    // 120000 of the other file.
    EXPECT_NE(first->resumeData()->partialPath, second->resumeData()->partialPath);

    firstFile.release();
    secondFile.release();
    first->resume();
    ASSERT_TRUE(settlesAs(first, DownloadStatus::completed));
    // Has to be read before the second download resumes, as that one replaces the file under the
    // same name.
    EXPECT_EQ(TempHome::readFile(folder + "/same.bin"), firstFile.body());
    EXPECT_EQ(firstFile.ranges().back(), "bytes=90000-");
    second->resume();
    ASSERT_TRUE(settlesAs(second, DownloadStatus::completed));
    EXPECT_EQ(TempHome::readFile(folder + "/same.bin"), secondFile.body());
    EXPECT_EQ(secondFile.ranges().back(), "bytes=120000-");
}

TEST_F(DownloadHandoffTest, AnUnusableSuggestedNameComesFromTheAddress) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // The last segment of the address is used when the header's name will not do; "/files/" has an
    // empty last segment, so a fixed name takes its place.
    const Case cases[] = {
        {"/files/annual-report.pdf", "annual-report.pdf"},
        {"/files/", "download"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ServedFile::Options options;
        // The name ".." would point to the parent folder, so it cannot be used as a file name.
        options.headers["Content-Disposition"] = "attachment; filename=\"..\"";
        ServedFile file(server, c.path, pattern(1000, 'l'), options);
        std::size_t asked = panel.requests.size();
        webkit_web_view_load_uri(view, file.url().c_str());
        ASSERT_TRUE(runUntil([&] { return panel.requests.size() > asked; }));
        EXPECT_EQ(panel.requests.back().suggestedName, c.expected);
        // Ends the case without a download while this iteration's served file still exists.
        panel.requests.back().answer(std::nullopt);
        drainMainLoop();
    }
}

TEST_F(DownloadHandoffTest, WithoutAnnouncedLengthTheRealByteCountIsShown) {
    ServedFile::Options options;
    options.announcesLength = false;
    ServedFile file(server, "/n.bin", pattern(120000, 'g'), options);
    file.holdAt(50000);
    auto item = download(file.url(), "n.bin");
    ASSERT_TRUE(item);
    // Without an announced length the total is -1, so the progress cannot be worked out from it
    // while the download runs.
    EXPECT_EQ(item->totalBytes(), -1);
    ASSERT_TRUE(runUntil([&] { return item->receivedBytes() == 50000; }));
    item->pause();
    ASSERT_TRUE(settlesAs(item, DownloadStatus::paused));
    EXPECT_EQ(item->receivedBytes(), 50000);
    file.release();
    item->resume();
    ASSERT_TRUE(settlesAs(item, DownloadStatus::completed));
    EXPECT_EQ(item->receivedBytes(), 120000);
    // Completion sets the progress to 1.0 even though no total was ever announced.
    EXPECT_EQ(item->progress(), 1.0);
    EXPECT_EQ(TempHome::readFile(folder + "/n.bin"), file.body());
}

TEST_F(DownloadHandoffTest, APauseThatArrivesAfterTheLastByteEndsCompleted) {
    ServedFile file(server, "/l.bin", pattern(150000, 'h'));
    // Leaves the last 1000 bytes to be sent after the release, so the signal handler is connected
    // in time to see them arrive.
    file.holdAt(149000);
    auto item = download(file.url(), "l.bin");
    ASSERT_TRUE(item);
    ASSERT_TRUE(runUntil([&] { return item->receivedBytes() == 149000; }));
    // Records each status at the moment of its change; a brief pause before completion would not
    // show in the final status.
    std::vector<DownloadStatus> seen;
    item->changed.connect([&] { seen.push_back(item->status()); });
    // Paused inside the report of the last bytes, before the engine's own finish arrives.
    ASSERT_TRUE(started);
    SignalConnection pauseAtTheEnd(started, "received-data",
                                   G_CALLBACK(+[](WebKitDownload* download, guint64, gpointer data) {
                                       // The signal comes for each piece received, so the handler
                                       // waits for the full 150000 before it pauses. By then
                                       // nothing is left to resume, and the item must complete.
                                       if (webkit_download_get_received_data_length(download) == 150000)
                                           static_cast<DownloadItem*>(data)->pause();
                                   }),
                                   item.get());
    file.release();
    ASSERT_TRUE(settlesAs(item, DownloadStatus::completed));
    runUntil([] { return false; }, 0.3);
    EXPECT_EQ(item->status(), DownloadStatus::completed);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), DownloadStatus::paused), 0);
    EXPECT_EQ(TempHome::readFile(folder + "/l.bin"), file.body());
    EXPECT_FALSE(exists(DownloadItem::partialPathFor(folder + "/l.bin", item->id())));
}
