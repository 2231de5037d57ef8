#pragma once

#include <glib.h>

#include <optional>
#include <string>
#include <vector>

// Collects the criticals and warnings a log domain ("Gtk") writes while it lives, in place of
// printing them, so a test can fail on an assertion the toolkit only reports. No domain (null)
// stands for messages written without one, as the web engine's checks of its calls are.
class LogCapture {
public:
    explicit LogCapture(const char* domain);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::optional<std::string> m_domain;
    guint m_handler = 0;
    std::vector<std::string> m_messages;
};
