/*
 * Sends asynchronous GETs through one lazily created libsoup session and turns each outcome into a
 * Response for the caller's callback. A heap-allocated request travels through libsoup as user
 * data and is taken back in the completion, so message and callback last as long as the transfer.
 * A transfer error gives a default Response, while an HTTP error status still counts as received.
 */
#include "Platform/HttpClient.h"

#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"

#include <libsoup/soup.h>

#include <memory>

namespace HttpClient {
namespace {
SoupSession* session() {
    static GObjectPtr<SoupSession> shared = GObjectPtr<SoupSession>::adopt(soup_session_new());
    return shared.get();
}

struct Request {
    GObjectPtr<SoupMessage> message;
    std::function<void(Response)> done;
};

void finished(GObject* source, GAsyncResult* result, gpointer data) {
    // Takes back what get allocated; the request is freed after done has returned.
    std::unique_ptr<Request> request(static_cast<Request*>(data));
    GBytes* bytes = soup_session_send_and_read_finish(SOUP_SESSION(source), result, nullptr);
    Response response;
    // A 404 answer still has a body object, so received is true while isSuccess is false.
    if (bytes) {
        response.received = true;
        response.status = soup_message_get_status(request->message.get());
        response.body = takeBytes(bytes);
    }
    request->done(std::move(response));
}
} // namespace

void get(const std::string& url, std::function<void(Response)> done) {
    SoupMessage* message = soup_message_new(SOUP_METHOD_GET, url.c_str());
    if (!message) {
        // An address libsoup cannot request: report it like a failed transfer, on a later turn.
        auto* pending = new std::function<void(Response)>(std::move(done));
        g_idle_add_full(
            G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                (*static_cast<std::function<void(Response)>*>(data))(Response{});
                return G_SOURCE_REMOVE;
            },
            pending, [](gpointer data) { delete static_cast<std::function<void(Response)>*>(data); });
        return;
    }
    auto* request = new Request{GObjectPtr<SoupMessage>::adopt(message), std::move(done)};
    soup_session_send_and_read_async(session(), message, G_PRIORITY_DEFAULT, nullptr, finished, request);
}

} // namespace HttpClient
