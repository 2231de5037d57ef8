/*
 * Holds the agents offered for a new space and turns typed text into an agent that fits a header.
 * The text is first cleaned of control characters and outer blanks, then checked against the
 * header's grammar, and the last function turns that result into what is sent. Two results must
 * stay apart on the way: an empty string means nothing was left, and a missing one means the text
 * was refused.
 */
#include "Models/Settings/UserAgents.h"

#include "Models/Settings/UserAgentHeader.h"

const std::vector<UserAgentPreset>& userAgentPresets() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<UserAgentPreset> presets{
        {"Mivo Browser \u00B7 Tarel \u2605",
         "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Mivo/2.0 "
         "(Tarel; Mivo-Browser) Safari/605.1.15"},
        {"Safari 18 \u00B7 Mac", kDefaultDesktopUserAgent},
        {"Safari 18 \u00B7 iPhone", kPhoneUserAgent},
        {"Safari 18 \u00B7 iPad", "Mozilla/5.0 (iPad; CPU OS 18_4 like Mac OS X) AppleWebKit/605.1.15 "
                                  "(KHTML, like Gecko) Version/18.4 "
                                  "Mobile/15E148 Safari/604.1"},
        {"Chrome 136 \u00B7 Mac",
         "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) "
         "Chrome/136.0.0.0 Safari/537.36"},
        {"Chrome 136 \u00B7 Windows",
         "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/136.0.0.0 "
         "Safari/537.36"},
        {"Firefox 137 \u00B7 Mac",
         "Mozilla/5.0 (Macintosh; Intel Mac OS X 10.15; rv:137.0) Gecko/20100101 Firefox/137.0"},
        {"Googlebot", std::string("Mozilla/5.0 (compatible; Googlebot/2.1; +") + MIVO_CRAWLER_PAGE + ")"},
    };
    return presets;
}

namespace {
// U+0080 to U+009F are C2 80 to C2 9F in UTF-8; returns the length of the control character at
// the position, 0 for none.
std::size_t controlAt(std::string_view text, std::size_t i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F)
        return 1;
    // A C2 at the very end, or before any other byte, is no control character and is kept; the
    // grammar check then refuses the text.
    if (byte == 0xC2 && i + 1 < text.size()) {
        auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F)
            return 2;
    }
    return 0;
}

std::string cleaned(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    bool inRun = false;
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t length = controlAt(text, i)) {
            // Only the first control character of a run adds a blank, so "A\r\n\tB" becomes "A B".
            // Blanks of the text itself are kept: "A \nB" ends up with two.
            if (!inRun)
                kept.push_back(' ');
            inRun = true;
            i += length;
            continue;
        }
        inRun = false;
        kept.push_back(text[i++]);
    }
    std::size_t first = kept.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return kept.substr(first, kept.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<std::string> sendableUserAgent(std::string_view text) {
    std::string agent = cleaned(text);
    if (agent.empty())
        return agent;
    if (!isUserAgentHeader(agent))
        return std::nullopt;
    return agent;
}

std::optional<std::string> userAgentToSend(std::string_view text) {
    auto agent = sendableUserAgent(text);
    // A missing value means "refused" here but "set no agent" in this function's own result. So
    // "Name/" gives the default desktop agent, while text of tabs alone gives none.
    if (!agent)
        return kDefaultDesktopUserAgent;
    if (agent->empty())
        return std::nullopt;
    return agent;
}
