#pragma once

#include <optional>
#include <string>

// An absolute URL, parsed strictly (RFC 3986, no relaxed parsing). The text is kept exactly as
// given; components stay percent-encoded as they appear in it.
class Url {
public:
    static std::optional<Url> parse(const std::string& text);

    const std::string& string() const { return m_text; }
    // Lower-case scheme, such as "https".
    const std::string& scheme() const { return m_scheme; }
    // The host as written, or empty when the URL has none.
    const std::string& host() const { return m_host; }
    bool hasHost() const { return !m_host.empty(); }
    // -1 when the URL names no port.
    int port() const { return m_port; }
    const std::string& path() const { return m_path; }
    const std::optional<std::string>& query() const { return m_query; }
    const std::optional<std::string>& fragment() const { return m_fragment; }
    bool hasUserInfo() const { return m_hasUserInfo; }

    // The same address with another scheme.
    Url withScheme(const std::string& scheme) const;
    // The same address without user name and password.
    Url withoutUserInfo() const;

    bool operator==(const Url& other) const { return m_text == other.m_text; }

private:
    static std::optional<Url> fromParts(const std::string& scheme, const char* userinfo,
                                        const std::string& host, int port, const std::string& path,
                                        const std::optional<std::string>& query,
                                        const std::optional<std::string>& fragment);

    std::string m_text;
    std::string m_scheme;
    std::string m_userInfo;
    bool m_hasUserInfo = false;
    std::string m_host;
    int m_port = -1;
    std::string m_path;
    std::optional<std::string> m_query;
    std::optional<std::string> m_fragment;
};
