/*
 * Checks page dialogs on two levels. The fixture's `dialogs` presenter records each request and
 * returns an answer set beforehand, which shows what the page asks and what its script gets back.
 * WindowPageDialogPresenter puts up real windows, which the tests find among the toplevels and
 * close by button, key signal, close request or the end of the tab. An answer arrives through a
 * callback, and the tests read it right after the closing, without running the main loop in
 * between.
 */
#include "WebViewFixture.h"

#include "Views/WebView/WindowPageDialogPresenter.h"
#include "support/MainLoop.h"
#include "support/WidgetTree.h"
#include "support/XDisplay.h"

#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {
class DialogTest : public WebViewFixture {
protected:
    // A tab whose page dialogs are shown as the browser shows them, with one dialog up.
    std::unique_ptr<BrowserWebView> openWithAlertUp() {
        server.page("/", "<title>dialogs</title>");
        // Built by hand because the view has to use windowServices, whose presenter shows real
        // windows.
        auto view = std::make_unique<BrowserWebView>(makeSpace(), makeTab(server.url("/")), windowServices);
        shelf->append(*view);
        EXPECT_TRUE(waitForUri(view->webView(), server.url("/")));
        // Started without a callback and not waited for: alert() holds the script until it is
        // answered, so waiting for the result here would never end.
        webkit_web_view_evaluate_javascript(view->webView(), "alert('from the page'); 1", -1, nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
        EXPECT_TRUE(runUntil([&] { return shownDialog() != nullptr; }));
        return view;
    }
    // Finds the dialog by its title, the host of the loopback server, and returns null if there is
    // none. Hidden windows are passed over, because an answered dialog may still be in the list of
    // toplevels.
    static Gtk::Window* shownDialog() {
        for (Gtk::Window* window : Gtk::Window::list_toplevels())
            if (window->get_title() == "127.0.0.1" && window->get_visible())
                return window;
        return nullptr;
    }

    // Must stay declared above windowServices, which takes it when it is built; members are
    // initialised in the order of their declaration.
    WindowPageDialogPresenter windowDialogs;
    BrowserWebViewServices windowServices{services.configuration, pool,      firstTab, windowDialogs,
                                          downloadList,           savePanel, history,  vault};
};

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
    // String() turns what the page's script receives into text: undefined for an alert, true or
    // false for a confirm, the text or null for a prompt. The <b> tags must arrive in the message
    // as they were written, and a prompt without a default asks with an empty one.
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
        // The answer has to be ready before the script runs, since the dialog is asked and
        // answered while evaluate is still waiting.
        dialogs.next = c.answer;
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
    // Without a base address the page is about:blank, which has no host to use as the title.
    webkit_web_view_load_html(view->webView(), "<p>x</p>", nullptr);
    ASSERT_TRUE(waitForUri(view->webView(), "about:blank"));
    dialogs.next = {true, {}};
    evaluate(view->webView(), "alert('hi'); 1");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Page");
}

TEST_F(DialogTest, ClosingATabClosesItsDialog) {
    auto view = openWithAlertUp();
    Gtk::Window* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog belongs to the browser's window. The pointer is not used after the view is
    // destroyed below.
    EXPECT_EQ(dialog->get_transient_for(), window);
    view.reset();
    EXPECT_TRUE(runUntil([&] { return shownDialog() == nullptr; }));
}

TEST_F(DialogTest, TheWindowClosesWhileAPageDialogIsUp) {
    // The close request below travels through the window manager, so without one it would never
    // arrive.
    ASSERT_TRUE(XDisplay::waitForWindowManager());
    auto view = openWithAlertUp();
    ASSERT_NE(shownDialog(), nullptr);
    // As its close button or Alt+F4 asks it, through the window manager.
    bool asked = false;
    // Returning true stops the request there, so the window stays open for the rest of the test.
    // The false at the end connects the handler ahead of GTK's default one, which would otherwise
    // get to close the window first.
    window->signal_close_request().connect(
        [&] {
            asked = true;
            return true;
        },
        false);
    XDisplay::sendToWindowManager(XDisplay::xid(*window), "_NET_CLOSE_WINDOW", 0);
    // A dialog that blocked its window would leave `asked` false until the wait runs out.
    EXPECT_TRUE(runUntil([&] { return asked; }, 10));
    // The tab goes while its dialog is still unanswered, and the dialog has to go with it.
    view.reset();
    EXPECT_TRUE(runUntil([&] { return shownDialog() == nullptr; }));
}

TEST_F(DialogTest, APromptShowsPlainTextAndAnswersWithTheField) {
    std::optional<PageDialogAnswer> answer;
    PageDialogRequest request{PageDialogRequest::Kind::prompt, "example.org", "<i>not markup</i>", "start"};
    // Taken before presenting: the new dialog is the one toplevel that is not in this list.
    // shownDialog would not find it, as its title is "example.org".
    auto before = Gtk::Window::list_toplevels();
    WindowPageDialogPresenter presenter;
    presenter.present(request, nullptr, [&](const PageDialogAnswer& a) { answer = a; });
    auto toplevels = Gtk::Window::list_toplevels();
    ASSERT_EQ(toplevels.size(), before.size() + 1);
    Gtk::Window* dialog = nullptr;
    for (Gtk::Window* w : toplevels)
        if (std::find(before.begin(), before.end(), w) == before.end())
            dialog = w;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->get_title(), "example.org");
    bool sawMessage = false;
    // The label must show the tags as characters. Read as markup, the same message would come out
    // in italics and without them.
    for (Gtk::Label* label : WidgetTree::all<Gtk::Label>(*dialog))
        if (label->get_text() == "<i>not markup</i>") {
            sawMessage = true;
            EXPECT_FALSE(label->get_use_markup());
        }
    EXPECT_TRUE(sawMessage);
    auto entries = WidgetTree::all<Gtk::Entry>(*dialog);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->get_text(), "start");
    // The keys typed go into the field, not to the message.
    EXPECT_TRUE(runUntil(
        [&] {
            Gtk::Widget* focus = dialog->get_focus();
            // GTK's entry gives the focus to a text widget inside it, so a focus below the field
            // counts too.
            return focus && (focus == entries[0] || focus->is_ancestor(*entries[0]));
        },
        5));
    // Differs from the default "start", so the answer shows that the field was read at the time of
    // the press.
    entries[0]->set_text("typed");
    for (Gtk::Button* button : WidgetTree::all<Gtk::Button>(*dialog))
        if (button->get_label() == "OK")
            g_signal_emit_by_name(button->gobj(), "clicked");
    // Asserted before the answer is read, as the optional is still empty if no button was labelled
    // "OK".
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->confirmed);
    EXPECT_EQ(answer->text, "typed");
    drainMainLoop();
}
// Every way a page dialog closes ends in one answer: "OK" (or Enter in the prompt's field) with
// the field's text, Cancel's for everything else, the window's close request and the tab's own
// closing included. Once answered it is hidden, and asking it to close again does nothing.
TEST_F(DialogTest, EveryWayOfClosingAPageDialogAnswersOnce) {
    using Kind = PageDialogRequest::Kind;
    // Makes a closing step that presses the button with this label. The label is captured by copy
    // because the step runs long after this call has returned.
    auto pressButton = [](const std::string& label) {
        return [label](Gtk::Window& dialog, PageDialogPresenter::Close&) {
            for (Gtk::Button* button : WidgetTree::all<Gtk::Button>(dialog))
                if (button->get_label() == label.c_str())
                    g_signal_emit_by_name(button->gobj(), "clicked");
        };
    };
    // `text` is empty where the answer carries none. That is so for alerts and confirms and also
    // for a cancelled prompt, even though its field holds "typed" by then.
    struct Case {
        const char* way;
        Kind kind;
        std::function<void(Gtk::Window&, PageDialogPresenter::Close&)> close;
        bool confirmed;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {"OK on an alert", Kind::alert, pressButton("OK"), true, {}},
        {"OK on a confirm", Kind::confirm, pressButton("OK"), true, {}},
        {"Cancel on a confirm", Kind::confirm, pressButton("Cancel"), false, {}},
        {"OK on a prompt", Kind::prompt, pressButton("OK"), true, "typed"},
        {"Cancel on a prompt", Kind::prompt, pressButton("Cancel"), false, {}},
        {"Enter in the prompt's field", Kind::prompt,
         [](Gtk::Window& dialog, PageDialogPresenter::Close&) {
             // Enter in a GTK entry emits "activate", so this stands for the key. at(0) throws if
             // the prompt has no field.
             g_signal_emit_by_name(WidgetTree::all<Gtk::Entry>(dialog).at(0)->gobj(), "activate");
         },
         true, "typed"},
        {"the close request",
         Kind::confirm,
         [](Gtk::Window& dialog, PageDialogPresenter::Close&) { dialog.close(); },
         false,
         {}},
        {"the tab closing it",
         Kind::prompt,
         [](Gtk::Window&, PageDialogPresenter::Close& close) { close(); },
         false,
         {}},
    };
    for (const auto& c : cases) {
        // A list and not a single value, so that a second answer would be seen.
        std::vector<PageDialogAnswer> answers;
        PageDialogPresenter::Close close =
            windowDialogs.present({c.kind, "127.0.0.1", "asked", "start"}, GTK_WIDGET(shelf->gobj()),
                                  [&](const PageDialogAnswer& answer) { answers.push_back(answer); });
        Gtk::Window* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr) << c.way;
        EXPECT_EQ(dialog->get_transient_for(), window) << c.way;
        // Not modal, so the rest of the window can still be used while a page waits for its
        // answer.
        EXPECT_FALSE(dialog->get_modal()) << c.way;
        // Only prompts have a field; for the other kinds this loop does nothing.
        for (Gtk::Entry* entry : WidgetTree::all<Gtk::Entry>(*dialog))
            entry->set_text("typed");
        c.close(*dialog, close);
        ASSERT_EQ(answers.size(), 1u) << c.way;
        EXPECT_EQ(answers[0].confirmed, c.confirmed) << c.way;
        EXPECT_EQ(answers[0].text, c.text) << c.way;
        // The dialog must be hidden as soon as it is answered, before the main loop runs again.
        EXPECT_EQ(shownDialog(), nullptr) << c.way;
        // Asks the answered dialog to close twice more, by the tab's way and by the window's, and
        // drains the loop so that a late second answer would be counted.
        close();
        dialog->close();
        drainMainLoop();
        EXPECT_EQ(answers.size(), 1u) << c.way << ": answered once";
    }
}
} // namespace
