/*
 * Checks a User-Agent value with a small parser that walks the text once, left to right. The
 * reading methods share one position: each starts where the last stopped and moves it past what it
 * accepts. A false result from any of them ends the whole check, so the position is not put back.
 */
#include "Models/Settings/UserAgentHeader.h"

namespace {
bool isTokenCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}
// Inside a comment: blanks and visible characters but the parentheses and the backslash.
bool isCommentText(char c) {
    return c == ' ' || (c >= 0x21 && c <= 0x7E && c != '(' && c != ')' && c != '\\');
}

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool userAgent() {
        if (!product())
            return false;
        // Blanks between the parts are optional, so "a/1(b)" passes: the token stops at the
        // parenthesis, which then opens a comment.
        while (m_at < m_text.size()) {
            while (m_at < m_text.size() && m_text[m_at] == ' ')
                ++m_at;
            if (m_at == m_text.size())
                return false; // blanks at the end
            if (!(m_text[m_at] == '(' ? comment() : product()))
                return false;
        }
        return true;
    }

private:
    bool token() {
        std::size_t start = m_at;
        while (m_at < m_text.size() && isTokenCharacter(m_text[m_at]))
            ++m_at;
        return m_at > start;
    }
    bool product() {
        if (!token())
            return false;
        // Once a slash is read a second token must follow, so "Name/" is refused.
        if (m_at < m_text.size() && m_text[m_at] == '/') {
            ++m_at;
            return token();
        }
        return true;
    }
    // Nested comments are counted, not recursed into.
    bool comment() {
        ++m_at; // the opening parenthesis
        std::size_t depth = 1;
        // For "(a(b))" the depth goes 1, 2, 1, 0 and the loop ends just past the last parenthesis.
        // Text that runs out sooner leaves it above 0.
        while (m_at < m_text.size() && depth > 0) {
            char c = m_text[m_at];
            if (c == '(') {
                if (++depth > UserAgentLimits::commentDepth)
                    return false;
            } else if (c == ')') {
                --depth;
            } else if (c == '\\') {
                // A quoted pair: the backslash and any printable character.
                if (m_at + 1 == m_text.size() || m_text[m_at + 1] < 0x20 || m_text[m_at + 1] > 0x7E)
                    return false;
                // Moves onto the escaped character, which the step below then passes, so an
                // escaped parenthesis does not change the depth.
                ++m_at;
            } else if (!isCommentText(c)) {
                return false;
            }
            ++m_at;
        }
        return depth == 0;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};
} // namespace

bool isUserAgentHeader(std::string_view text) {
    return Reader(text).userAgent();
}
