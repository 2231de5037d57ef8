/*
 * Collects the GLib warnings and criticals of one log domain while the object lives.
 */
#include "support/LogCapture.h"

LogCapture::LogCapture(const char* domain) {
    if (domain)
        m_domain = domain;
    m_handler = g_log_set_handler(
        domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_FLAG_FATAL),
        [](const gchar*, GLogLevelFlags, const gchar* message, gpointer data) {
            static_cast<LogCapture*>(data)->m_messages.emplace_back(message ? message : "");
        },
        this);
}

LogCapture::~LogCapture() {
    // GLib finds a handler by domain and id together, hence the domain kept since construction.
    g_log_remove_handler(m_domain ? m_domain->c_str() : nullptr, m_handler);
}
