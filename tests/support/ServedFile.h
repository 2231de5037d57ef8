#pragma once

#include "support/LoopbackServer.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// A file on the loopback server whose bytes the test lets out: a response can be held after a
// number of bytes until the test releases it, so a transfer stops mid-way for as long as needed.
class ServedFile {
public:
    struct Options {
        bool honoursRanges = true;
        // Whether a range request carrying an old validator gets the whole new version.
        bool honoursIfRange = false;
        bool announcesLength = true;
        std::string contentType = "application/octet-stream";
        std::map<std::string, std::string> headers;
    };

    ServedFile(LoopbackServer& server, const std::string& path, std::string body, Options options);
    ServedFile(LoopbackServer& server, const std::string& path, std::string body)
        : ServedFile(server, path, std::move(body), Options{}) {}
    ~ServedFile();
    ServedFile(const ServedFile&) = delete;
    ServedFile& operator=(const ServedFile&) = delete;

    std::string url() const { return m_server.url(m_path); }
    const std::string& body() const { return m_body; }
    // A new version, with a new entity tag.
    void change(std::string body);
    // Later responses send at most this many bytes of the file, then wait.
    void holdAt(std::size_t offset) { m_holdAt = offset; }
    // Lets every waiting response send the rest, and later ones send everything.
    void release();
    // Ends the connections of the waiting responses, as a server that goes away mid-file.
    void dropWaiting();

    int requests() const { return static_cast<int>(m_ranges.size()); }
    // The Range header of each request ("" for none), its Cookie and its User-Agent header.
    const std::vector<std::string>& ranges() const { return m_ranges; }
    const std::vector<std::string>& cookies() const { return m_cookies; }
    const std::vector<std::string>& userAgents() const { return m_userAgents; }
    // Body bytes put on the wire over all responses.
    std::size_t bytesServed() const { return m_bytesServed; }
    // The body length each response carries, whether or not it was all sent.
    const std::vector<std::size_t>& bodySizes() const { return m_bodySizes; }

private:
    struct Waiting {
        SoupServerMessage* message;
        std::string rest;
        unsigned long disconnectedHandler = 0;
        // Stops watching the message; returns it, or null when it is already gone.
        SoupServerMessage* forget();
    };
    static void handle(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self);
    void serve(SoupServerMessage* message);

    LoopbackServer& m_server;
    std::string m_path;
    std::string m_body;
    std::string m_etag;
    int m_version = 1;
    Options m_options;
    std::size_t m_holdAt = std::string::npos;
    std::vector<Waiting*> m_waiting;
    std::vector<std::string> m_ranges;
    std::vector<std::string> m_cookies;
    std::vector<std::string> m_userAgents;
    std::vector<std::size_t> m_bodySizes;
    std::size_t m_bytesServed = 0;
};
