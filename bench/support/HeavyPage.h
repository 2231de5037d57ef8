#pragma once

#include <libsoup/soup.h>

#include <string>

// A page heavy in the ways real pages are: a long styled article, a large table, decoded images,
// drawn canvases, a script heap of tens of thousands of objects and a timer that keeps running
// while the tab is hidden. Served on 127.0.0.1 by the process that measures.
class HeavyPageServer {
public:
    HeavyPageServer();
    ~HeavyPageServer();
    HeavyPageServer(const HeavyPageServer&) = delete;
    HeavyPageServer& operator=(const HeavyPageServer&) = delete;

    // The page's address.
    std::string pageUrl() const { return m_base + "page"; }
    // The same page without its timer: once loaded it does nothing.
    std::string stillPageUrl() const { return m_base + "still"; }
    // An address answered with an empty body (for lists the browser fetches at start).
    std::string emptyUrl() const { return m_base + "empty"; }

private:
    static void serve(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer self);

    SoupServer* m_server = nullptr;
    std::string m_base;
    std::string m_page;
    std::string m_stillPage;
    std::string m_image;
};
