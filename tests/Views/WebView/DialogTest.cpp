/*
 * Runs page scripts that open dialogs and checks both what reaches the scripted `dialogs` and what
 * the script gets back, then drives the real window of the modal presenter. The web view tests set
 * `dialogs.next` before evaluating and read the recorded request from `dialogs.asked` afterwards.
 * The last test needs no page: it finds the presenter's window among the toplevels, types into it
 * and presses OK.
 */
#include "WebViewFixture.h"

#include "Views/WebView/ModalPageDialogPresenter.h"
#include "support/MainLoop.h"
#include "support/WidgetTree.h"

#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>

namespace {
class DialogTest : public WebViewFixture {};

TEST_F(DialogTest, PageDialogsGetThePresentersAnswers) {
    using Kind = PageDialogRequest::Kind;
    struct Case {
        std::string script;
        PageDialogAnswer answer;
        Kind kind;
        std::string message;
        std::string defaultText;
        std::string result;
    };
    // String() turns each outcome into text, so a dismissed prompt's null reads "null" and cannot
    // be mistaken for an empty answer.
    const std::vector<Case> cases = {
        {"String(alert('Hello <b>you</b>'))", {true, {}}, Kind::alert, "Hello <b>you</b>", "", "undefined"},
        {"String(confirm('Sure?'))", {true, {}}, Kind::confirm, "Sure?", "", "true"},
        {"String(confirm('Sure?'))", {false, {}}, Kind::confirm, "Sure?", "", "false"},
        {"String(prompt('Name?', 'Ann'))", {true, "Bea"}, Kind::prompt, "Name?", "Ann", "Bea"},
        {"String(prompt('Name?'))", {false, {}}, Kind::prompt, "Name?", "", "null"},
    };
    server.page("/", "<title>dialogs</title>");
    auto view = openLoaded(makeSpace(), makeTab(server.url("/")));
    for (const auto& c : cases) {
        dialogs.next = c.answer;
        // Requests would pile up over the cases; clearing keeps the size check and index 0 about
        // this case alone.
        dialogs.asked.clear();
        EXPECT_EQ(evaluate(view->webView(), c.script), c.result) << c.script;
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].kind, c.kind);
        EXPECT_EQ(dialogs.asked[0].title, "127.0.0.1");
        EXPECT_EQ(dialogs.asked[0].message, c.message);
        EXPECT_EQ(dialogs.asked[0].defaultText, c.defaultText);
    }
}

TEST_F(DialogTest, PageWithoutHostIsTitledPage) {
    auto view = open(makeSpace(), makeTab(std::nullopt));
    // Without a base address the page becomes about:blank, which has no host to use as the title.
    webkit_web_view_load_html(view->webView(), "<p>x</p>", nullptr);
    ASSERT_TRUE(waitForUri(view->webView(), "about:blank"));
    dialogs.next = {true, {}};
    evaluate(view->webView(), "alert('hi'); 1");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Page");
}

TEST_F(DialogTest, ModalPromptShowsPlainTextAndAnswersWithTheField) {
    std::optional<PageDialogAnswer> answer;
    PageDialogRequest request{PageDialogRequest::Kind::prompt, "example.org", "<i>not markup</i>", "start"};
    // GTK lists the toplevels of the whole process, so only growth by exactly one shows that the
    // presenter opened a window.
    auto before = Gtk::Window::list_toplevels().size();
    ModalPageDialogPresenter presenter;
    presenter.present(request, nullptr, [&](const PageDialogAnswer& a) { answer = a; });
    auto toplevels = Gtk::Window::list_toplevels();
    ASSERT_EQ(toplevels.size(), before + 1);
    // The front window is only a starting value; the loop replaces it with the modal one, as the
    // list's order says nothing about which is the dialog.
    Gtk::Window* dialog = toplevels.front();
    for (Gtk::Window* w : toplevels)
        if (w->get_modal())
            dialog = w;
    bool sawMessage = false;
    for (Gtk::Label* label : WidgetTree::all<Gtk::Label>(*dialog))
        if (label->get_text() == "<i>not markup</i>") {
            sawMessage = true;
            EXPECT_FALSE(label->get_use_markup());
        }
    EXPECT_TRUE(sawMessage);
    auto entries = WidgetTree::all<Gtk::Entry>(*dialog);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->get_text(), "start");
    entries[0]->set_text("typed");
    // Emitting the signal runs the button's handler before returning, so the answer can be checked
    // without running the main loop.
    for (Gtk::Button* button : WidgetTree::all<Gtk::Button>(*dialog))
        if (button->get_label() == "OK")
            g_signal_emit_by_name(button->gobj(), "clicked");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->confirmed);
    EXPECT_EQ(answer->text, "typed");
    drainMainLoop();
}
} // namespace
