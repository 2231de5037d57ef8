#include "Platform/RangeDownload.h"

#include "Platform/GObjectPtr.h"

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
        auto outcome = run({file.url(), partial(), 5000, {"\"v1\"", ""}, "", true, ""});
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
    ASSERT_EQ(run({file.url(), partial(), 3000, {}, "", false, ""}), std::optional<bool>(true));
    EXPECT_EQ(TempHome::readFile(partial()), file.body());
    EXPECT_EQ(file.ranges().back(), "");
}

TEST_F(RangeDownloadTest, SendsTheCookiesItIsGiven) {
    ServedFile file(server, "/f", pattern(100, 'd'));
    ASSERT_EQ(run({file.url(), partial(), -1, {}, "session=abc; theme=dark", true, ""}),
              std::optional<bool>(true));
    EXPECT_EQ(file.cookies().back(), "session=abc; theme=dark");
}

TEST_F(RangeDownloadTest, ABrokenOrRefusedTransferFailsAndKeepsTheBytesItGot) {
    ServedFile file(server, "/f", pattern(4000, 'e'));
    file.holdAt(2500);
    std::optional<bool> outcome;
    std::int64_t received = 0;
    RangeDownload transfer({file.url(), partial(), -1, {}, "", true, ""},
                           {[&](std::int64_t bytes, std::int64_t) { received = bytes; },
                            [&](bool finished) { outcome = finished; }});
    ASSERT_TRUE(runUntil([&] { return received == 2500; }));
    file.dropWaiting();
    ASSERT_TRUE(runUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(TempHome::readFile(partial()), file.body().substr(0, 2500));

    server.page("/missing-is-404", "");
    EXPECT_EQ(run({server.url("/nothing-here"), home.root() + "/other.part", -1, {}, "", true, ""}),
              std::optional<bool>(false));
}

namespace {
std::string gzipped(const std::string& text) {
    auto compressor =
        GObjectPtr<GZlibCompressor>::adopt(g_zlib_compressor_new(G_ZLIB_COMPRESSOR_FORMAT_GZIP, -1));
    std::string out(text.size() + 1024, '\0');
    gsize read = 0, written = 0;
    g_converter_convert(G_CONVERTER(compressor.get()), text.data(), text.size(), out.data(), out.size(),
                        G_CONVERTER_INPUT_AT_END, &read, &written, nullptr);
    out.resize(written);
    return out;
}

// A whole answer (200) to every request, with the given headers, sent in chunks.
struct WholeAnswer {
    std::string body;
    std::map<std::string, std::string> headers;
    std::string userAgent; // of the last request

    void serveAt(LoopbackServer& server, const std::string& path) {
        server.rawRoute(
            path,
            [](SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer data) {
                auto* self = static_cast<WholeAnswer*>(data);
                const char* sent = soup_message_headers_get_one(
                    soup_server_message_get_request_headers(message), "User-Agent");
                self->userAgent = sent ? sent : "";
                soup_server_message_set_status(message, 200, nullptr);
                SoupMessageHeaders* response = soup_server_message_get_response_headers(message);
                soup_message_headers_set_encoding(response, SOUP_ENCODING_CHUNKED);
                for (const auto& [name, value] : self->headers)
                    soup_message_headers_replace(response, name.c_str(), value.c_str());
                SoupMessageBody* body = soup_server_message_get_response_body(message);
                soup_message_body_append(body, SOUP_MEMORY_COPY, self->body.data(), self->body.size());
                soup_message_body_complete(body);
            },
            this);
    }
};
} // namespace

TEST_F(RangeDownloadTest, AWholeAnswerOfTheKnownVersionMustHaveItsLength) {
    const std::string whole = pattern(5000, 'f');
    struct Case {
        const char* name;
        std::string body;
        std::string etag;
        bool finished;
    };
    const Case cases[] = {
        {"same version, cut off", whole.substr(0, 3000), "\"v1\"", false},
        {"same version, whole", whole, "\"v1\"", true},
        {"another version, of its own length", whole.substr(0, 3000), "\"v2\"", true},
        {"no validator to tell the version by", whole.substr(0, 3000), "", true},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = "/w" + std::to_string(index++);
        std::map<std::string, std::string> headers;
        if (!c.etag.empty())
            headers["ETag"] = c.etag;
        WholeAnswer answer{c.body, headers, ""};
        answer.serveAt(server, path);
        TempHome::writeFile(partial(), whole.substr(0, 1000));
        RangeDownload::Validators known{c.etag.empty() ? "" : "\"v1\"", ""};
        EXPECT_EQ(run({server.url(path), partial(), 5000, known, "", true, ""}),
                  std::optional<bool>(c.finished));
        EXPECT_EQ(TempHome::readFile(partial()), c.body);
    }
}

TEST_F(RangeDownloadTest, AnEncodedWholeAnswerIsStoredDecoded) {
    const std::string whole = pattern(20000, 'g');
    WholeAnswer gzip{gzipped(whole), {{"Content-Encoding", "gzip"}, {"ETag", "\"v1\""}}, ""};
    gzip.serveAt(server, "/gzip");
    TempHome::writeFile(partial(), whole.substr(0, 1000));
    ASSERT_EQ(run({server.url("/gzip"), partial(), 20000, {"\"v1\"", ""}, "", true, ""}),
              std::optional<bool>(true));
    EXPECT_EQ(TempHome::readFile(partial()), whole);

    // An encoding it cannot undo is a failure, never bytes stored raw as the file.
    WholeAnswer brotli{"not brotli really", {{"Content-Encoding", "br"}}, ""};
    brotli.serveAt(server, "/br");
    TempHome::writeFile(partial(), whole.substr(0, 1000));
    EXPECT_EQ(run({server.url("/br"), partial(), -1, {}, "", true, ""}), std::optional<bool>(false));
    EXPECT_EQ(TempHome::readFile(partial()), whole.substr(0, 1000));
}

TEST_F(RangeDownloadTest, SendsTheUserAgentItIsGiven) {
    WholeAnswer answer{"x", {}, ""};
    answer.serveAt(server, "/ua");
    RangeDownload::Request request{
        server.url("/ua"), partial(), -1, {}, "", true, "Mozilla/5.0 (Space of its own)"};
    ASSERT_EQ(run(request), std::optional<bool>(true));
    EXPECT_EQ(answer.userAgent, "Mozilla/5.0 (Space of its own)");
}
