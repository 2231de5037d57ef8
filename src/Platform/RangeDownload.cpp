/*
 * Downloads a URL into a partial file and, where allowed, continues after the bytes already there
 * with an HTTP range request. start sends the request, onSent judges the answer and opens the
 * file, then readNext and onChunk alternate until the body ends or a step fails. One shared State
 * carries all of this: pending completions keep it alive, and its stopped flag turns them into
 * no-ops after finish or destruction. File writes are synchronous, inside the completions.
 */
#include "Platform/RangeDownload.h"

#include "Platform/AsciiCase.h"
#include "Platform/Files.h"
#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"
#include "Platform/HttpHeaders.h"

#include <libsoup/soup.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Upper bound of a single read; a chunk may well be shorter.
constexpr gsize kChunkSize = 256 * 1024;

// write may take fewer bytes than offered: if 4 of 10 are written, the loop goes on with the
// remaining 6. After a failure, part of the data may already be in the file.
bool writeAll(int fd, const char* data, gsize size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<gsize>(written);
    }
    return true;
}

// A weak entity tag cannot make a range request conditional.
bool isStrongTag(const std::string& etag) {
    return !etag.empty() && etag.rfind("W/", 0) != 0;
}

// Expects lower-case text, which onSent provides; an absent header counts as identity.
bool isIdentityEncoding(const std::string& encoding) {
    return encoding.empty() || encoding == "identity";
}

// The decoder for a body a server encoded although only "identity" was accepted; none for an
// encoding this layer cannot undo.
GObjectPtr<GConverter> decoderFor(const std::string& encoding) {
    // In HTTP "deflate" names the zlib format, not a raw deflate stream. A list of encodings such
    // as "gzip, br" matches no branch and gives none.
    GZlibCompressorFormat format;
    if (encoding == "gzip" || encoding == "x-gzip")
        format = G_ZLIB_COMPRESSOR_FORMAT_GZIP;
    else if (encoding == "deflate")
        format = G_ZLIB_COMPRESSOR_FORMAT_ZLIB;
    else
        return {};
    return GObjectPtr<GConverter>::adopt(G_CONVERTER(g_zlib_decompressor_new(format)));
}

// Both answers name one version: at least one validator is present in both, and none differs.
bool sameValidators(const RangeDownload::Validators& known, const RangeDownload::Validators& answered) {
    // A validator missing on either side is ignored: equal entity tags match even when one answer
    // lacks a date.
    bool tags = !known.etag.empty() && !answered.etag.empty();
    bool dates = !known.lastModified.empty() && !answered.lastModified.empty();
    return (tags || dates) && (!tags || known.etag == answered.etag) &&
           (!dates || known.lastModified == answered.lastModified);
}
} // namespace

// Deriving from enable_shared_from_this lets a member function hand a strong reference to each
// asynchronous call it starts.
struct RangeDownload::State : std::enable_shared_from_this<RangeDownload::State> {
    Request request;
    Callbacks callbacks;
    GObjectPtr<GCancellable> cancellable = GObjectPtr<GCancellable>::adopt(g_cancellable_new());
    GObjectPtr<SoupMessage> message;
    GObjectPtr<GInputStream> body;
    // Stays -1 while no file is open, which makes closing twice harmless.
    int fd = -1;
    // First byte asked for, equal to the partial file's size; 0 asks for the whole resource.
    std::int64_t offset = 0;
    // Bytes of the resource in the file, including those kept from an earlier attempt.
    std::int64_t received = 0;
    // Length of the whole resource, not of the remaining part; -1 when unknown.
    std::int64_t total = -1;
    // Set by stop or finish and never cleared, so done runs at most once.
    bool stopped = false;

    ~State() { closeFile(); }

    void closeFile() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    // Ends the transfer without calling done. The flag is set before cancelling, so the completion
    // that follows does nothing.
    void stop() {
        stopped = true;
        g_cancellable_cancel(cancellable.get());
        closeFile();
    }

    // The file is closed before done runs, so the callback can move or reopen it. The callback may
    // also destroy the RangeDownload, because the running completion still holds this state.
    void finish(bool finished) {
        if (stopped)
            return;
        stopped = true;
        closeFile();
        body.reset();
        message.reset();
        if (callbacks.done)
            callbacks.done(finished);
    }

    void start(bool fromZero);
    void onSent(GObjectPtr<GInputStream> stream);
    void onChunk(GBytesPtr bytes);
    void readNext();
};

namespace {
// Every async completion holds the state alive and does nothing once it was stopped.
using StateRef = std::shared_ptr<RangeDownload::State>;
// C user data can carry only a raw pointer, so the shared pointer is copied to the heap; whoever
// receives it deletes it.
StateRef* hold(const StateRef& state) {
    return new StateRef(state);
}
} // namespace

void RangeDownload::State::start(bool fromZero) {
    if (!request.continuable)
        fromZero = true;
    // A negative size is raised to 0, which leads to a plain request without a range.
    offset = fromZero ? 0 : std::max<std::int64_t>(Files::size(request.partialPath), 0);
    auto* soupMessage = soup_message_new(SOUP_METHOD_GET, request.url.c_str());
    if (!soupMessage) {
        // Reported on a later turn, like every other outcome.
        g_idle_add_full(
            G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                (*static_cast<StateRef*>(data))->finish(false);
                return G_SOURCE_REMOVE;
            },
            hold(shared_from_this()), [](gpointer data) { delete static_cast<StateRef*>(data); });
        return;
    }
    message = GObjectPtr<SoupMessage>::adopt(soupMessage);
    SoupMessageHeaders* headers = soup_message_get_request_headers(soupMessage);
    // Offsets count stored bytes, so the server is asked not to encode the body.
    soup_message_headers_replace(headers, "Accept-Encoding", "identity");
    if (!request.cookieHeader.empty())
        soup_message_headers_replace(headers, "Cookie", request.cookieHeader.c_str());
    if (!request.userAgent.empty())
        soup_message_headers_replace(headers, "User-Agent", request.userAgent.c_str());
    if (offset > 0) {
        // The -1 leaves the end open: offset 1000 asks for "bytes=1000-".
        soup_message_headers_set_range(headers, offset, -1);
        // With a validator the server itself sends the whole new version when the file changed.
        if (isStrongTag(request.validators.etag))
            soup_message_headers_replace(headers, "If-Range", request.validators.etag.c_str());
        else if (!request.validators.lastModified.empty())
            soup_message_headers_replace(headers, "If-Range", request.validators.lastModified.c_str());
    }
    soup_session_send_async(
        RangeDownload::session(), soupMessage, G_PRIORITY_DEFAULT, cancellable.get(),
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<StateRef> state(static_cast<StateRef*>(data));
            auto stream = GObjectPtr<GInputStream>::adopt(
                soup_session_send_finish(SOUP_SESSION(source), result, nullptr));
            // Tested only after the finish call, so a stream that arrives after the stop is still
            // taken over and released.
            if ((*state)->stopped)
                return;
            (*state)->onSent(std::move(stream));
        },
        hold(shared_from_this()));
}

// A fitting 206 appends, an unfitting 206 or a 416 starts over, and a 200 overwrites. Another
// status fails, as does a 206 when no range was asked for.
void RangeDownload::State::onSent(GObjectPtr<GInputStream> stream) {
    if (!stream) {
        finish(false);
        return;
    }
    body = std::move(stream);
    unsigned status = soup_message_get_status(message.get());
    SoupMessageHeaders* headers = soup_message_get_response_headers(message.get());
    Validators answered{headerValue(headers, "ETag"), headerValue(headers, "Last-Modified")};
    std::string encoding = asciiLowercase(headerValue(headers, "Content-Encoding"));
    bool identity = isIdentityEncoding(encoding);

    // The new attempt has offset 0, so neither branch that calls this can be taken again and there
    // is at most one restart. The expected length is dropped because it may belong to an older
    // version.
    auto startOver = [this] {
        body.reset();
        message.reset();
        request.continuable = true;
        request.expectedTotal = -1;
        start(true);
    };

    bool append = false;
    if (status == SOUP_STATUS_PARTIAL_CONTENT && offset > 0) {
        goffset first = -1, last = -1, length = -1;
        // The part must begin exactly where the file ends: with 1000 bytes stored, a part starting
        // at 900 would repeat 100 bytes and one starting at 1100 would leave a gap.
        bool rangeOk =
            soup_message_headers_get_content_range(headers, &first, &last, &length) && first == offset;
        // Unlike sameValidators, this objects only to a contradiction; a validator or length
        // missing on either side passes.
        bool sameVersion = (request.validators.etag.empty() || answered.etag.empty() ||
                            answered.etag == request.validators.etag) &&
                           (request.validators.lastModified.empty() || answered.lastModified.empty() ||
                            answered.lastModified == request.validators.lastModified) &&
                           (request.expectedTotal < 0 || length < 0 || length == request.expectedTotal);
        if (!rangeOk || !sameVersion || !identity) {
            startOver();
            return;
        }
        append = true;
        total = length;
    } else if (status == SOUP_STATUS_REQUESTED_RANGE_NOT_SATISFIABLE && offset > 0) {
        // The resource has no byte at this offset, for instance because it is now shorter than the
        // partial file.
        startOver();
        return;
    } else if (status == SOUP_STATUS_OK) {
        // Content-Length counts encoded bytes while received counts decoded ones, so it is used
        // only for an identity body.
        if (identity && soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH)
            total = soup_message_headers_get_content_length(headers);
        else if (request.continuable && request.expectedTotal >= 0 &&
                 sameValidators(request.validators, answered))
            // The version whose length the first answer gave: fewer bytes are a cut-off transfer.
            total = request.expectedTotal;
        else
            total = -1;
        if (!identity) {
            // Stored bytes must be the resource's own, or a later range could not continue them.
            GObjectPtr<GConverter> decoder = decoderFor(encoding);
            if (!decoder) {
                finish(false);
                return;
            }
            // The converter stream holds its own reference to the raw stream, so replacing body
            // does not end it.
            body = GObjectPtr<GInputStream>::adopt(g_converter_input_stream_new(body.get(), decoder.get()));
        }
    } else {
        finish(false);
        return;
    }
    // Replaced only after the comparisons with the old values, and only for an accepted answer.
    request.validators = answered;
    // The file is not touched before this point, so a refused answer leaves its bytes in place.
    // Truncation covers a 200 sent in reply to a range request, where the whole resource follows.
    fd = ::open(request.partialPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC),
                0666);
    if (fd < 0) {
        finish(false);
        return;
    }
    received = append ? offset : 0;
    if (callbacks.progress)
        callbacks.progress(received, total);
    readNext();
}

// Issues a single read; onChunk asks for the next after writing, which keeps the chunks in order
// and one at a time in memory.
void RangeDownload::State::readNext() {
    g_input_stream_read_bytes_async(
        body.get(), kChunkSize, G_PRIORITY_DEFAULT, cancellable.get(),
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<StateRef> state(static_cast<StateRef*>(data));
            GBytesPtr bytes(g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, nullptr));
            if ((*state)->stopped)
                return;
            (*state)->onChunk(std::move(bytes));
        },
        hold(shared_from_this()));
}

void RangeDownload::State::onChunk(GBytesPtr bytes) {
    // Null means the read failed or was cancelled, or that the body could not be decoded.
    if (!bytes) {
        finish(false);
        return;
    }
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
    // An empty chunk is GIO's end of stream. With a total of 5000 and 4200 received this reports
    // failure; with an unknown total the end counts as success.
    if (size == 0) {
        // A body that ends before its announced length is a broken transfer, not a finished one.
        finish(total < 0 || received == total);
        return;
    }
    if (!writeAll(fd, data, size)) {
        finish(false);
        return;
    }
    received += static_cast<std::int64_t>(size);
    if (callbacks.progress)
        callbacks.progress(received, total);
    // The progress callback may have destroyed the download, and the file is then already closed.
    if (stopped)
        return;
    readNext();
}

// Sends the request at once, yet done cannot run inside the constructor: even an unusable URL is
// reported from an idle source.
RangeDownload::RangeDownload(Request request, Callbacks callbacks) : m_state(std::make_shared<State>()) {
    m_state->request = std::move(request);
    m_state->callbacks = std::move(callbacks);
    m_state->total = m_state->request.expectedTotal;
    m_state->start(false);
}

// Neither callback starts after this, though the state itself may live on until its last
// completion has run.
RangeDownload::~RangeDownload() {
    m_state->stop();
}

// Gives the request's own validators until an answer is accepted, then those of the answer.
RangeDownload::Validators RangeDownload::validators() const {
    return m_state->request.validators;
}

std::int64_t RangeDownload::total() const {
    return m_state->total;
}

// One session serves all downloads and is never freed. With the decoder feature removed, libsoup
// hands over an encoded body as it came, and onSent chooses how to decode it.
SoupSession* RangeDownload::session() {
    static SoupSession* session = [] {
        SoupSession* made = soup_session_new();
        soup_session_remove_feature_by_type(made, SOUP_TYPE_CONTENT_DECODER);
        return made;
    }();
    return session;
}
