#pragma once

#include <libsoup/soup.h>

#include <functional>
#include <map>
#include <string>

// An HTTP server on 127.0.0.1 with a free port (or the one asked for), served from the default
// main context while a test runs the main loop. Handlers are set per path. Over https it shows a
// certificate of its own for 127.0.0.1, which a web view's session must be told to trust.
class LoopbackServer {
public:
    enum class Scheme { http, https };
    struct Response {
        unsigned status = 200;
        std::string contentType = "text/html; charset=utf-8";
        std::string body;
        std::map<std::string, std::string> headers;
    };
    using Handler = std::function<Response(SoupServerMessage*)>;

    // Throws when the port cannot be had.
    explicit LoopbackServer(unsigned port = 0, Scheme scheme = Scheme::http);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Serves the handler's answer at exactly this path.
    void route(const std::string& path, Handler handler);
    // Serves a fixed page.
    void page(const std::string& path, const std::string& html,
              const std::string& contentType = "text/html; charset=utf-8");
    // Registers a raw libsoup handler, for responses that need more than a body.
    void rawRoute(const std::string& path, SoupServerCallback callback, gpointer data);

    std::string url(const std::string& path = "/") const;
    unsigned port() const { return m_port; }
    // How many requests each path has received.
    int hits(const std::string& path) const;
    SoupServer* server() const { return m_server; }
    // The certificate it shows over https; none over http.
    GTlsCertificate* certificate() const { return m_certificate; }

private:
    static void dispatch(SoupServer*, SoupServerMessage*, const char*, GHashTable*, gpointer);

    SoupServer* m_server = nullptr;
    GTlsCertificate* m_certificate = nullptr;
    Scheme m_scheme;
    unsigned m_port = 0;
    std::map<std::string, Handler> m_handlers;
    std::map<std::string, int> m_hits;
};
