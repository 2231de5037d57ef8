/*
 * Answers one route with a body held in memory, logging the headers of each request and the size
 * of each response. A response that reaches the hold offset is left incomplete and its unsent tail
 * goes into a heap record in m_waiting. From there release() sends the tail, dropWaiting() closes
 * the connection, and the destructor just discards the record. The records own no reference to
 * their message, so a weak pointer and the "disconnected" signal tell them when it has gone.
 */
#include "support/ServedFile.h"

#include "Platform/GObjectPtr.h"

ServedFile::ServedFile(LoopbackServer& server, const std::string& path, std::string body, Options options)
    : m_server(server), m_path(path), m_body(std::move(body)), m_etag("\"v1\""),
      m_options(std::move(options)) {
    // The route keeps a bare pointer to this object, so the destructor has to remove it, and the
    // server must outlive the object.
    m_server.rawRoute(path, handle, this);
}

// The weak pointer is removed by the same address it was registered with, so a record must stay
// where it was allocated. A second call finds null and does nothing.
SoupServerMessage* ServedFile::Waiting::forget() {
    SoupServerMessage* alive = message;
    if (alive) {
        g_signal_handler_disconnect(alive, disconnectedHandler);
        g_object_remove_weak_pointer(G_OBJECT(alive), reinterpret_cast<gpointer*>(&message));
        message = nullptr;
    }
    return alive;
}

ServedFile::~ServedFile() {
    soup_server_remove_handler(m_server.server(), m_path.c_str());
    for (auto* waiting : m_waiting) {
        waiting->forget();
        delete waiting;
    }
}

// Tails already held were copied from the old body, so a waiting response still finishes with the
// old version.
void ServedFile::change(std::string body) {
    m_body = std::move(body);
    m_etag = "\"v" + std::to_string(++m_version) + "\"";
}

void ServedFile::release() {
    // Clearing the offset first lets later requests through whole.
    m_holdAt = std::string::npos;
    for (auto* waiting : m_waiting) {
        if (SoupServerMessage* message = waiting->forget()) {
            SoupMessageBody* body = soup_server_message_get_response_body(message);
            soup_message_body_append(body, SOUP_MEMORY_COPY, waiting->rest.data(), waiting->rest.size());
            m_bytesServed += waiting->rest.size();
            soup_message_body_complete(body);
            // The body must be complete before the message resumes, since that marks the tail as
            // the last data to write.
            soup_server_message_unpause(message);
        }
        delete waiting;
    }
    m_waiting.clear();
}

void ServedFile::dropWaiting() {
    for (auto* waiting : m_waiting) {
        // Forgetting comes before the close, so the "disconnected" handler can't run on a record
        // about to be deleted.
        if (SoupServerMessage* message = waiting->forget()) {
            auto stream = GObjectPtr<GIOStream>::adopt(soup_server_message_steal_connection(message));
            g_io_stream_close(stream.get(), nullptr, nullptr);
        }
        delete waiting;
    }
    m_waiting.clear();
}

void ServedFile::handle(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self) {
    static_cast<ServedFile*>(self)->serve(message);
}

void ServedFile::serve(SoupServerMessage* message) {
    SoupMessageHeaders* request = soup_server_message_get_request_headers(message);
    const char* range = soup_message_headers_get_one(request, "Range");
    const char* cookie = soup_message_headers_get_one(request, "Cookie");
    const char* ifRange = soup_message_headers_get_one(request, "If-Range");
    m_ranges.push_back(range ? range : "");
    m_cookies.push_back(cookie ? cookie : "");
    const char* userAgent = soup_message_headers_get_one(request, "User-Agent");
    m_userAgents.push_back(userAgent ? userAgent : "");

    // libsoup answers ranges of a complete body by itself; this file decides for itself.
    std::string rangeHeader = range ? range : "";
    soup_message_headers_remove(request, "Range");
    range = rangeHeader.empty() ? nullptr : rangeHeader.c_str();

    std::size_t start = 0;
    bool partial = false;
    SoupMessageHeaders* response = soup_server_message_get_response_headers(message);
    // The tags are compared as plain text, quotes included: after one change() the current tag is
    // "v2", so a client sending "v1" gets status 200 and the whole body.
    bool staleValidator = m_options.honoursIfRange && ifRange && m_etag != ifRange;
    if (range && m_options.honoursRanges && !staleValidator) {
        SoupRange* ranges = nullptr;
        int count = 0;
        // The header goes back only while libsoup parses it against the body size, then is removed
        // again so that libsoup doesn't cut the answer a second time.
        soup_message_headers_replace(request, "Range", range);
        bool parsed =
            soup_message_headers_get_ranges(request, static_cast<goffset>(m_body.size()), &ranges, &count) &&
            count == 1;
        soup_message_headers_remove(request, "Range");
        if (parsed) {
            start = static_cast<std::size_t>(ranges[0].start);
            partial = true;
            soup_message_headers_free_ranges(request, ranges);
        } else {
            // A refused range still adds an entry, which keeps bodySizes() in step with ranges().
            m_bodySizes.push_back(0);
            soup_server_message_set_status(message, 416, nullptr);
            soup_message_headers_replace(response, "Content-Range",
                                         ("bytes */" + std::to_string(m_body.size())).c_str());
            return;
        }
    }
    soup_server_message_set_status(message, partial ? 206 : 200, nullptr);
    soup_message_headers_replace(response, "Content-Type", m_options.contentType.c_str());
    soup_message_headers_replace(response, "ETag", m_etag.c_str());
    if (m_options.honoursRanges)
        soup_message_headers_replace(response, "Accept-Ranges", "bytes");
    // Set after the defaults, so an option of the same name replaces the type or the entity tag.
    for (const auto& [name, value] : m_options.headers)
        soup_message_headers_replace(response, name.c_str(), value.c_str());
    if (partial)
        soup_message_headers_set_content_range(response, static_cast<goffset>(start),
                                               static_cast<goffset>(m_body.size()) - 1,
                                               static_cast<goffset>(m_body.size()));
    std::string slice = m_body.substr(start);
    m_bodySizes.push_back(slice.size());
    if (m_options.announcesLength)
        soup_message_headers_set_content_length(response, static_cast<goffset>(slice.size()));
    else
        soup_message_headers_set_encoding(response, SOUP_ENCODING_CHUNKED);

    SoupMessageBody* body = soup_server_message_get_response_body(message);
    std::size_t sent = slice.size();
    // The hold offset counts from the start of the file, not of the response. With 100 bytes held
    // at 50, a response starting at 40 sends 10 and keeps 50, while one starting at 60 sends
    // nothing yet.
    if (m_holdAt != std::string::npos && start + slice.size() > m_holdAt)
        sent = m_holdAt > start ? m_holdAt - start : 0;
    if (sent > 0)
        soup_message_body_append(body, SOUP_MEMORY_COPY, slice.data(), sent);
    m_bytesServed += sent;
    if (sent == slice.size()) {
        soup_message_body_complete(body);
        return;
    }
    auto* waiting = new Waiting{message, slice.substr(sent)};
    g_object_add_weak_pointer(G_OBJECT(message), reinterpret_cast<gpointer*>(&waiting->message));
    // A client that went away gets nothing more.
    waiting->disconnectedHandler = g_signal_connect(
        message, "disconnected",
        G_CALLBACK(+[](SoupServerMessage*, gpointer data) { static_cast<Waiting*>(data)->forget(); }),
        waiting);
    m_waiting.push_back(waiting);
}
