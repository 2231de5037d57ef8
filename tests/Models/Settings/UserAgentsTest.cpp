#include "Models/Settings/UserAgents.h"
#include "Models/Settings/UserAgentHeader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// What each text sends: cleaned of its control characters and end blanks, or none where the
// header's grammar or its characters refuse it.
TEST(UserAgents, AnAgentIsCleanedAndRefusedWhereTheHeaderCannotCarryIt) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Safari", "Safari"},
        {"Safari/10.0 WebKit/163 (Mozilla; like Gecko)", "Safari/10.0 WebKit/163 (Mozilla; like Gecko)"},
        {"Safari (comment (nested comment))", "Safari (comment (nested comment))"},
        {"Safari () (left paren \\( as quoted pair)", "Safari () (left paren \\( as quoted pair)"},
        {"!#$%&'*+-.^_`|~ (token characters)", "!#$%&'*+-.^_`|~ (token characters)"},
        {"Safari(no blank before the comment)", "Safari(no blank before the comment)"},
        // Each run of control characters is one blank; blanks at the ends go.
        {"MivoCheck/1.0\nSecond/2.0", "MivoCheck/1.0 Second/2.0"},
        {"\r\nPasted/1.0 (Test;\tLine)\r\n", "Pasted/1.0 (Test; Line)"},
        {"A/1\x01\x1B\x7F"
         "B/2",
         "A/1 B/2"},
        {"A/1\xC2\x85"
         "B/2",
         "A/1 B/2"},
        {"  Padded/1.0  ", "Padded/1.0"},
        {"", ""},
        {" \n\t ", ""},
        // Refused: outside printable ASCII, or outside the grammar.
        {"Mivo \u2605/1.0", std::nullopt},
        {"Browser (Caf\u00E9)", std::nullopt},
        {"Safari/ (no version token after slash)", std::nullopt},
        {"Safari (unterminated comment", std::nullopt},
        {"Safari unopened comment)", std::nullopt},
        {"WPE\\ WebKit (quoted pair in token)", std::nullopt},
        {"/123 (missing product token)", std::nullopt},
        {"(comment first) Safari", std::nullopt},
        {"Safari/1.0/2.0", std::nullopt},
        {"Safari (ends in a backslash\\", std::nullopt},
        {"Name=Value", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(sendableUserAgent(text), expected) << '"' << text << '"';

    // The engine checks nested comments by recursion and runs out of stack on deep ones: real
    // agents nest two or three deep.
    auto nested = [](std::size_t depth) {
        return "Deep/1.0 " + std::string(depth, '(') + std::string(depth, ')');
    };
    EXPECT_EQ(sendableUserAgent(nested(UserAgentLimits::commentDepth)),
              nested(UserAgentLimits::commentDepth));
    EXPECT_EQ(sendableUserAgent(nested(UserAgentLimits::commentDepth + 1)), std::nullopt);
    EXPECT_EQ(sendableUserAgent(nested(200000)), std::nullopt);
}

TEST(UserAgents, EveryPresetIsSentAsItIsAndARefusedAgentGivesWayToTheDefault) {
    for (const auto& preset : userAgentPresets())
        EXPECT_EQ(userAgentToSend(preset.ua), preset.ua) << preset.label;
    EXPECT_EQ(userAgentToSend(kPhoneUserAgent), kPhoneUserAgent);
    EXPECT_EQ(userAgentToSend("Line/1.0\n"), "Line/1.0");
    EXPECT_EQ(userAgentToSend("Mivo \u2605"), kDefaultDesktopUserAgent);
    EXPECT_EQ(userAgentToSend("\r\n"), std::nullopt);
    EXPECT_EQ(userAgentToSend(""), std::nullopt);
}
