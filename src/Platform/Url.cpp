/*
 * Parses absolute URLs with GLib and keeps the text beside its components. A changed URL is made
 * by joining the parts into new text and sending that through parse() again, so text and
 * components agree.
 */
#include "Platform/Url.h"

#include "Platform/AsciiCase.h"
#include "Platform/GOwned.h"

#include <glib.h>

namespace {
std::optional<std::string> optionalText(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

bool hasForbiddenCharacter(const std::string& text) {
    // Bytes from 0x80 up pass; the unsigned type keeps them from comparing as negative.
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7F)
            return true;
    return false;
}
} // namespace

std::optional<Url> Url::parse(const std::string& text) {
    if (text.empty() || hasForbiddenCharacter(text))
        return std::nullopt;
    GOwned<GUri, g_uri_unref> owned(g_uri_parse(text.c_str(), G_URI_FLAGS_ENCODED, nullptr));
    GUri* uri = owned.get();
    if (!uri)
        return std::nullopt;
    Url url;
    url.m_text = text;
    url.m_scheme = asciiLowercase(g_uri_get_scheme(uri));
    if (const char* userinfo = g_uri_get_userinfo(uri)) {
        // User info can be present yet empty, so its presence is recorded apart from its text.
        url.m_hasUserInfo = true;
        url.m_userInfo = userinfo;
    }
    if (const char* host = g_uri_get_host(uri))
        url.m_host = host;
    url.m_port = g_uri_get_port(uri);
    url.m_path = g_uri_get_path(uri);
    url.m_query = optionalText(g_uri_get_query(uri));
    url.m_fragment = optionalText(g_uri_get_fragment(uri));
    return url;
}

std::optional<Url> Url::fromParts(const std::string& scheme, const char* userinfo, const std::string& host,
                                  int port, const std::string& path, const std::optional<std::string>& query,
                                  const std::optional<std::string>& fragment) {
    // Null leaves a component out, whereas an empty query or fragment still writes its delimiter.
    std::string text = takeText(
        g_uri_join(G_URI_FLAGS_ENCODED, scheme.c_str(), userinfo, host.empty() ? nullptr : host.c_str(), port,
                   path.c_str(), query ? query->c_str() : nullptr, fragment ? fragment->c_str() : nullptr));
    return parse(text);
}

Url Url::withScheme(const std::string& scheme) const {
    auto url = fromParts(scheme, m_hasUserInfo ? m_userInfo.c_str() : nullptr, m_host, m_port, m_path,
                         m_query, m_fragment);
    // If the joined text does not parse, the URL comes back unchanged, so the result may still
    // have the old scheme.
    return url ? *url : *this;
}

Url Url::withoutUserInfo() const {
    if (!m_hasUserInfo)
        return *this;
    auto url = fromParts(m_scheme, nullptr, m_host, m_port, m_path, m_query, m_fragment);
    return url ? *url : *this;
}
