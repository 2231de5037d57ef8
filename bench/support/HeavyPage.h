#pragma once

#include "support/LoopbackServer.h"

#include <string>

// A page heavy in the ways real pages are: a long styled article, a large table, decoded images,
// drawn canvases, a script heap of tens of thousands of objects and a timer that keeps running
// while the tab is hidden. Served on 127.0.0.1 by the process that measures; every copy of the
// page reports to it once it has loaded, images and all.
class HeavyPageServer {
public:
    HeavyPageServer();

    // The page's address.
    std::string pageUrl() const { return m_server.url("/page"); }
    // The same page without its timer: once loaded it does nothing.
    std::string stillPageUrl() const { return m_server.url("/still"); }
    // How many copies of either page have reported their load so far.
    int loadReports() const { return m_server.hits(kLoadedPath); }

private:
    inline static const std::string kLoadedPath = "/loaded";
    LoopbackServer m_server;
};
