#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Continues a partial file over HTTP (libsoup). It asks for the bytes after the ones the file
// holds and appends only a 206 answer whose range starts exactly there and whose validators
// still match; a 200 answer, a 416, or a 206 for another version of the resource makes it start
// again from zero. A whole answer of the version it already knows must have that version's length.
// Everything runs on the main context.
class RangeDownload {
public:
    struct Validators {
        std::string etag;
        std::string lastModified;
        bool operator==(const Validators&) const = default;
    };

    struct Request {
        std::string url;
        // The file with the bytes so far; made when missing.
        std::string partialPath;
        // The length of the whole resource when known, -1 otherwise.
        std::int64_t expectedTotal = -1;
        Validators validators;
        // The "Cookie" header to send, empty for none.
        std::string cookieHeader;
        // False when the bytes so far cannot be continued (they were content-decoded): start at zero.
        bool continuable = true;
        // The "User-Agent" header to send, empty for none.
        std::string userAgent;
    };

    struct Callbacks {
        // Bytes now in the partial file, and the resource's length (-1 when unknown).
        std::function<void(std::int64_t received, std::int64_t total)> progress;
        // Called once, when the body has been written whole (true) or the transfer failed (false).
        std::function<void(bool finished)> done;
    };

    // Starts at once.
    RangeDownload(Request request, Callbacks callbacks);
    // Stops the transfer; the partial file keeps what was written. No callback runs afterwards.
    ~RangeDownload();
    RangeDownload(const RangeDownload&) = delete;
    RangeDownload& operator=(const RangeDownload&) = delete;

    // The validators of the version the partial file now holds.
    Validators validators() const;
    std::int64_t total() const;

    // The session every range request goes through; it decodes no content, so ranges count
    // the bytes as stored.
    static struct _SoupSession* session();

    struct State;

private:
    std::shared_ptr<State> m_state;
};
