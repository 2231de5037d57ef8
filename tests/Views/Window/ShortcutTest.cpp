/*
 * Checks matchShortcut against a table of key values and modifier states, each with the shortcut
 * it should give or none. Each row runs as a test of its own, so one wrong row does not hide the
 * others.
 */
#include "Views/Window/Shortcut.h"

#include <gtest/gtest.h>

namespace {
// The state is an int because combining masks with | gives one, and the test casts it back to the
// GDK type. An empty expected value means that the key is no shortcut.
struct KeyCase {
    guint keyval;
    int state;
    std::optional<Shortcut> expected;
    const char* what;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase.
// A failing row is then reported by its description instead of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.what;
}

class MatchShortcut : public testing::TestWithParam<KeyCase> {};

TEST_P(MatchShortcut, FollowsTheTable) {
    EXPECT_EQ(matchShortcut(GetParam().keyval, static_cast<GdkModifierType>(GetParam().state)),
              GetParam().expected);
}

// Short names to keep the table readable.
constexpr int ctrl = GDK_CONTROL_MASK;
constexpr int shift = GDK_SHIFT_MASK;

// The key value is the character the press yields, modifiers included, so Shift rows carry a
// capital letter. Letter case alone decides nothing: a capital R with Ctrl refreshes with Shift or
// Caps Lock alike, while a capital S toggles the sidebar only if the Shift bit is set. Shift can
// still matter through the character, as [ becomes { and matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchShortcut,
    testing::Values(
        // Every shortcut.
        KeyCase{GDK_KEY_r, ctrl, Shortcut::refresh, "Ctrl+R"},
        KeyCase{GDK_KEY_t, ctrl, Shortcut::newTab, "Ctrl+T"},
        KeyCase{GDK_KEY_w, ctrl, Shortcut::closeTab, "Ctrl+W"},
        KeyCase{GDK_KEY_l, ctrl, Shortcut::commandBar, "Ctrl+L"},
        KeyCase{GDK_KEY_bracketleft, ctrl, Shortcut::back, "Ctrl+["},
        KeyCase{GDK_KEY_bracketright, ctrl, Shortcut::forward, "Ctrl+]"},
        KeyCase{GDK_KEY_S, ctrl | shift, Shortcut::toggleSidebar, "Ctrl+Shift+S"},
        // Other modifiers are not looked at; Shift and Caps Lock only change the character.
        KeyCase{GDK_KEY_t, ctrl | GDK_ALT_MASK, Shortcut::newTab, "Ctrl+Alt+T"},
        KeyCase{GDK_KEY_t, ctrl | GDK_SUPER_MASK, Shortcut::newTab, "Ctrl+Super+T"},
        KeyCase{GDK_KEY_R, ctrl | shift, Shortcut::refresh, "Ctrl+Shift+R"},
        KeyCase{GDK_KEY_R, ctrl | GDK_LOCK_MASK, Shortcut::refresh, "Ctrl+R with Caps Lock"},
        KeyCase{GDK_KEY_S, ctrl | shift | GDK_ALT_MASK, Shortcut::toggleSidebar, "Ctrl+Alt+Shift+S"},
        // Not shortcuts.
        KeyCase{GDK_KEY_s, ctrl, std::nullopt, "Ctrl+S without Shift"},
        KeyCase{GDK_KEY_S, ctrl | GDK_LOCK_MASK, std::nullopt, "Ctrl+S with Caps Lock, no Shift"},
        KeyCase{GDK_KEY_t, 0, std::nullopt, "T alone"}, KeyCase{GDK_KEY_t, shift, std::nullopt, "Shift+T"},
        KeyCase{GDK_KEY_t, GDK_ALT_MASK, std::nullopt, "Alt+T"},
        KeyCase{GDK_KEY_braceleft, ctrl | shift, std::nullopt, "Ctrl+Shift+[ makes {"},
        KeyCase{GDK_KEY_c, ctrl, std::nullopt, "Ctrl+C stays with the text"},
        KeyCase{GDK_KEY_v, ctrl, std::nullopt, "Ctrl+V stays with the text"},
        KeyCase{GDK_KEY_x, ctrl, std::nullopt, "Ctrl+X stays with the text"},
        KeyCase{GDK_KEY_z, ctrl, std::nullopt, "Ctrl+Z stays with the text"},
        KeyCase{GDK_KEY_a, ctrl, std::nullopt, "Ctrl+A stays with the text"},
        KeyCase{GDK_KEY_Control_L, ctrl, std::nullopt, "Ctrl itself"},
        KeyCase{GDK_KEY_F5, ctrl, std::nullopt, "Ctrl+F5 makes no character"},
        KeyCase{GDK_KEY_dead_acute, ctrl, std::nullopt, "a dead key"},
        KeyCase{GDK_KEY_Cyrillic_ka, ctrl, std::nullopt, "another layout's letter"}));
} // namespace
