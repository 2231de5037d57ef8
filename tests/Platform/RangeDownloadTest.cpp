#include "Platform/RangeDownload.h"

#include "support/MainLoop.h"
#include "support/ServedFile.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
std::string pattern(std::size_t size, char seed) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>((i * 31 + static_cast<std::size_t>(seed)) % 251);
    return text;
}

class RangeDownloadTest : public testing::Test {
protected:
    std::string partial() const { return home.root() + "/file.bin.part"; }

    // Runs one transfer to its end and returns whether it finished.
    std::optional<bool> run(RangeDownload::Request request) {
        std::optional<bool> outcome;
        RangeDownload transfer(std::move(request), {{}, [&](bool finished) { outcome = finished; }});
        runUntil([&] { return outcome.has_value(); });
        return outcome;
    }

    TempHome home;
    LoopbackServer server;
};
} // namespace

TEST_F(RangeDownloadTest, ContinuesOrStartsAgainAsTheServerAnswers) {
    struct Case {
        const char* name;
        ServedFile::Options options;
        bool changes;
        int requests;
        const char* lastRange;
    };
    ServedFile::Options honours, ignores, ifRange;
    ignores.honoursRanges = false;
    ifRange.honoursIfRange = true;
    const Case cases[] = {
        {"range honoured", honours, false, 1, "bytes=1000-"},
        {"range ignored", ignores, false, 1, "bytes=1000-"},
        {"changed, answered with a range of the new version", honours, true, 2, ""},
        {"changed, answered with the whole new version", ifRange, true, 1, "bytes=1000-"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = "/f" + std::to_string(index++);
        ServedFile file(server, path, pattern(5000, 'a'), c.options);
        TempHome::writeFile(partial(), file.body().substr(0, 1000));
        if (c.changes)
            file.change(pattern(7000, 'b'));
        auto outcome = run({file.url(), partial(), 5000, {"\"v1\"", ""}, "", true});
        ASSERT_EQ(outcome, std::optional<bool>(true));
        EXPECT_EQ(TempHome::readFile(partial()), file.body());
        EXPECT_EQ(file.requests(), c.requests);
        EXPECT_EQ(file.ranges().back(), c.lastRange);
        if (!c.changes && c.options.honoursRanges) {
            EXPECT_EQ(file.bytesServed(), 4000u);
        }
    }
}

TEST_F(RangeDownloadTest, StartsAtZeroWhenTheBytesCannotBeContinued) {
    ServedFile file(server, "/f", pattern(3000, 'c'));
    TempHome::writeFile(partial(), "decoded bytes of another form");
    ASSERT_EQ(run({file.url(), partial(), 3000, {}, "", false}), std::optional<bool>(true));
    EXPECT_EQ(TempHome::readFile(partial()), file.body());
    EXPECT_EQ(file.ranges().back(), "");
}

TEST_F(RangeDownloadTest, SendsTheCookiesItIsGiven) {
    ServedFile file(server, "/f", pattern(100, 'd'));
    ASSERT_EQ(run({file.url(), partial(), -1, {}, "session=abc; theme=dark", true}),
              std::optional<bool>(true));
    EXPECT_EQ(file.cookies().back(), "session=abc; theme=dark");
}

TEST_F(RangeDownloadTest, ABrokenOrRefusedTransferFailsAndKeepsTheBytesItGot) {
    ServedFile file(server, "/f", pattern(4000, 'e'));
    file.holdAt(2500);
    std::optional<bool> outcome;
    std::int64_t received = 0;
    RangeDownload transfer({file.url(), partial(), -1, {}, "", true},
                           {[&](std::int64_t bytes, std::int64_t) { received = bytes; },
                            [&](bool finished) { outcome = finished; }});
    ASSERT_TRUE(runUntil([&] { return received == 2500; }));
    file.dropWaiting();
    ASSERT_TRUE(runUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(TempHome::readFile(partial()), file.body().substr(0, 2500));

    server.page("/missing-is-404", "");
    EXPECT_EQ(run({server.url("/nothing-here"), home.root() + "/other.part", -1, {}, "", true}),
              std::optional<bool>(false));
}
