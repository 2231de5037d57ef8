/*
 * Checks both directions of the popup bridge: which script values are accepted as messages, and
 * how a result travels back as a script that calls the page's callback. The scripts run in a bare
 * JavaScript context without a web view, so each test first defines the window object that a reply
 * expects.
 */
#include "Views/WebView/PopupBridge.h"
#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// A script context of its own, standing in for a page.
class Context {
public:
    Context() : m_context(GObjectPtr<JSCContext>::adopt(jsc_context_new())) {}
    // The returned pointer is borrowed: m_values holds the reference, so it stays valid as long as
    // the Context lives.
    JSCValue* evaluate(const std::string& script) {
        m_values.push_back(GObjectPtr<JSCValue>::adopt(
            jsc_context_evaluate(m_context.get(), script.c_str(), static_cast<gssize>(script.size()))));
        return m_values.back().get();
    }
    bool threw() const { return jsc_context_get_exception(m_context.get()) != nullptr; }
    std::string text(const std::string& script) { return takeText(jsc_value_to_string(evaluate(script))); }

private:
    GObjectPtr<JSCContext> m_context;
    std::vector<GObjectPtr<JSCValue>> m_values;
};

// Texts that would end or escape a literal pasted into a script or a page.
const std::vector<std::string> kHostile{
    "plain",
    "",
    "it's",
    "say \"hi\"",
    "back\\slash\\",
    "</script><script>alert(1)</script>",
    "line\u2028separator\u2029paragraph",
    "${alert(1)}`tick`",
    "new\nline\r\ttab",
    "\"); window.pwned = true; (\"",
    "'); window.pwned = true; ('",
    "emoji \U0001F600 and é",
};
} // namespace

TEST(PopupBridge, OnlyAnEvalObjectWithATextScriptIsAMessage) {
    Context page;
    struct Case {
        const char* body;
        // No script here means parse must refuse the body. A script without an id means the
        // message is accepted but carries no id, as with id: 7.
        std::optional<std::string> script;
        std::optional<std::string> id;
    };
    // The ['eval'] case matters because JavaScript turns that array into the text eval, so a check
    // that converts before comparing would let it through.
    const Case cases[] = {
        {"({action: 'eval', script: 'document.title', id: 'r1'})", "document.title", "r1"},
        {"({action: 'eval', script: '1 + 1'})", "1 + 1", std::nullopt},
        {"({action: 'eval', script: 'x', id: 7})", "x", std::nullopt},
        {"({action: 'eval', script: 'x', id: null})", "x", std::nullopt},
        {"({action: 'EVAL', script: 'x', id: 'r'})", std::nullopt, std::nullopt},
        {"({action: 'eval ', script: 'x'})", std::nullopt, std::nullopt},
        {"({action: ['eval'], script: 'x'})", std::nullopt, std::nullopt},
        {"({script: 'x', id: 'r'})", std::nullopt, std::nullopt},
        {"({action: 'eval', script: 5, id: 'r'})", std::nullopt, std::nullopt},
        {"({action: 'eval', id: 'r'})", std::nullopt, std::nullopt},
        {"'eval'", std::nullopt, std::nullopt},
        {"['eval', 'x']", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
        {"42", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto message = PopupBridge::parse(page.evaluate(c.body));
        // Stops the test on a mismatch, so the script below is read only when both sides have one.
        ASSERT_EQ(message.has_value(), c.script.has_value()) << c.body;
        if (message) {
            EXPECT_EQ(message->script, *c.script) << c.body;
            EXPECT_EQ(message->id, c.id) << c.body;
        }
    }
    EXPECT_FALSE(PopupBridge::parse(nullptr));
}

TEST(PopupBridge, TheResultTextTellsErrorsApart) {
    EXPECT_EQ(PopupBridge::resultText({false, "ok"}), "ok");
    EXPECT_EQ(PopupBridge::resultText({false, ""}), "");
    EXPECT_EQ(PopupBridge::resultText({true, "ReferenceError: nope"}), "ERROR: ReferenceError: nope");
}

// Pairs each of the 12 texts with each other and itself, 144 rounds, with a new context per round
// so no flag or result carries over.
TEST(PopupBridge, HostileIdsAndResultsReachTheCallbackExactlyAndRunNothing) {
    for (const auto& id : kHostile) {
        for (const auto& result : kHostile) {
            Context page;
            // A bare context has no window, so the global object takes that name and window.pwned
            // can be read as pwned. The callback also notes its argument count, which shows
            // whether a text broke out and split the call.
            page.evaluate("var window = this; var got = null; window.pwned = false;"
                          "window.__mivoCallback = function (i, r) { got = [i, r, arguments.length]; };");
            auto script = PopupBridge::replyScript(id, result);
            ASSERT_TRUE(script);
            // Nothing of either text appears raw in the script.
            EXPECT_EQ(script->find("</"), std::string::npos);
            EXPECT_EQ(script->find("\u2028"), std::string::npos);
            page.evaluate(*script);
            ASSERT_FALSE(page.threw()) << *script;
            EXPECT_EQ(page.text("String(pwned)"), "false") << *script;
            EXPECT_EQ(page.text("String(got[2])"), "2");
            EXPECT_EQ(page.text("got[0]"), id);
            EXPECT_EQ(page.text("got[1]"), result);
        }
    }
}

// Covers a callback that isn't a function and one that isn't defined at all.
TEST(PopupBridge, APageWithoutACallbackGetsNothingAndNoError) {
    Context page;
    page.evaluate("var window = this; window.__mivoCallback = 'not a function';");
    page.evaluate(*PopupBridge::replyScript("r1", "ok"));
    EXPECT_FALSE(page.threw());
    Context bare;
    bare.evaluate("var window = this;");
    bare.evaluate(*PopupBridge::replyScript("r1", "ok"));
    EXPECT_FALSE(bare.threw());
}

// The byte ff never occurs in UTF-8, and c3 opens a two-byte character that is cut off here. One
// spoils the id, the other the result.
TEST(PopupBridge, TextThatIsNotUtf8GetsNoReply) {
    EXPECT_FALSE(PopupBridge::replyScript("r\xff", "ok"));
    EXPECT_FALSE(PopupBridge::replyScript("r1", "\xc3"));
}
