#pragma once

#include <glib.h>

#include <string>
#include <vector>

// Collects the criticals and warnings a log domain ("Gtk") writes while it lives, in place of
// printing them, so a test can fail on an assertion the toolkit only reports.
class LogCapture {
public:
    explicit LogCapture(const char* domain);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::string m_domain;
    guint m_handler = 0;
    std::vector<std::string> m_messages;
};
