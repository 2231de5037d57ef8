#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The engine's first transfer of a download, as its item follows it. Destroying it stops the
// reports; it does not stop the transfer.
class DownloadTransfer {
public:
    struct Events {
        // The bytes received so far.
        std::function<void(std::int64_t received)> progress;
        std::function<void()> failed;
        std::function<void()> finished;
    };

    virtual ~DownloadTransfer() = default;
    // Where the response came from; empty when the engine does not say.
    virtual std::string responseUrl() const = 0;
    // A header of the response; empty when it is absent.
    virtual std::string responseHeader(const char* name) const = 0;
    // The "User-Agent" the engine sent the request with; empty when it does not say.
    virtual std::string requestUserAgent() const = 0;
    // Reports from now on; each report runs on the main loop.
    virtual void follow(Events events) = 0;
    // Ends the transfer; the engine removes the file it was writing and reports a failure.
    virtual void cancel() = 0;
};

// The cookies of the space a download began in, for a transfer of our own that continues it.
class DownloadCookies {
public:
    virtual ~DownloadCookies() = default;
    // The "Cookie" header the space's session would send to the address (empty for none); `done`
    // runs later on the main loop.
    virtual void cookieHeader(const std::string& url, std::function<void(std::string header)> done) const = 0;
};
