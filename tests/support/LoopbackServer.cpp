/*
 * Runs a libsoup server on the loopback address and answers from a table of handlers keyed by
 * path. One catch-all callback counts each request it gets, looks up the path and copies the
 * handler's response into the message. Requests are handled only while the default main context is
 * being run.
 */
#include "support/LoopbackServer.h"

#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"

#include <stdexcept>

LoopbackServer::LoopbackServer(unsigned port) {
    m_server = soup_server_new("server-header", "mivo-test", nullptr);
    GErrorOut error;
    auto loopback = GObjectPtr<GInetAddress>::adopt(g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4));
    auto address = GObjectPtr<GSocketAddress>::adopt(
        g_inet_socket_address_new(loopback.get(), static_cast<guint16>(port)));
    // Port 0 lets the system pick a free port, which is why the real one is read back from the
    // server's address below.
    if (!soup_server_listen(m_server, address.get(), static_cast<SoupServerListenOptions>(0), error.out()))
        throw std::runtime_error("loopback server: " + error.message("unknown"));
    GSList* uris = soup_server_get_uris(m_server);
    m_port = static_cast<unsigned>(g_uri_get_port(static_cast<GUri*>(uris->data)));
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    // A null path makes this the fallback for each path without a raw route of its own.
    soup_server_add_handler(m_server, nullptr, dispatch, this, nullptr);
}

LoopbackServer::~LoopbackServer() {
    soup_server_disconnect(m_server);
    g_object_unref(m_server);
}

void LoopbackServer::route(const std::string& path, Handler handler) {
    // A second call for the same path replaces the earlier handler.
    m_handlers[path] = std::move(handler);
}

void LoopbackServer::page(const std::string& path, const std::string& html, const std::string& contentType) {
    route(path, [html, contentType](SoupServerMessage*) { return Response{200, contentType, html, {}}; });
}

void LoopbackServer::rawRoute(const std::string& path, SoupServerCallback callback, gpointer data) {
    // These requests bypass dispatch, so hits() doesn't count them.
    soup_server_add_handler(m_server, path.c_str(), callback, data, nullptr);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

int LoopbackServer::hits(const std::string& path) const {
    auto found = m_hits.find(path);
    return found == m_hits.end() ? 0 : found->second;
}

void LoopbackServer::dispatch(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*,
                              gpointer data) {
    auto* self = static_cast<LoopbackServer*>(data);
    // Counted before the lookup, so a request answered with 404 counts too.
    ++self->m_hits[path];
    auto found = self->m_handlers.find(path);
    if (found == self->m_handlers.end()) {
        soup_server_message_set_status(message, 404, nullptr);
        soup_server_message_set_response(message, "text/plain", SOUP_MEMORY_COPY, "not found", 9);
        return;
    }
    Response response = found->second(message);
    soup_server_message_set_status(message, response.status, nullptr);
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
    for (const auto& [name, value] : response.headers)
        soup_message_headers_replace(headers, name.c_str(), value.c_str());
    // Set after the headers, so contentType wins over a Content-Type among them. The body is
    // copied because response dies with this call.
    soup_server_message_set_response(message, response.contentType.c_str(), SOUP_MEMORY_COPY,
                                     response.body.data(), response.body.size());
}
