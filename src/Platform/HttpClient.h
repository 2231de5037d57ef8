#pragma once

#include <functional>
#include <optional>
#include <string>

// Plain HTTP GETs over one shared libsoup session. Results are delivered on the main loop.
namespace HttpClient {

struct Response {
    // False when no response arrived at all (no connection, a broken transfer).
    bool received = false;
    unsigned status = 0;
    std::string body;

    bool isSuccess() const { return received && status >= 200 && status < 300; }
};

// Starts the request at once and returns; `done` runs later on the main loop, exactly once.
// Must be called from the main thread.
void get(const std::string& url, std::function<void(Response)> done);

} // namespace HttpClient
