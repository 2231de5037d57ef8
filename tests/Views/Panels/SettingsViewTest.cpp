#include "Views/WebView/CanvasFixture.h"

#include "Models/Settings/UserAgents.h"
#include "Views/Panels/LineLimitedField.h"
#include "Views/Panels/SettingsView.h"

#include <gdkmm/clipboard.h>
#include <gtkmm/dropdown.h>
#include <gtkmm/notebook.h>
#include <gtkmm/stringobject.h>
#include <gtkmm/switch.h>
#include <gtkmm/textview.h>

#include <filesystem>
#include <set>

namespace {
class SettingsViewTest : public CanvasFixture {
protected:
    ~SettingsViewTest() override { removeShown(); }

    SettingsView& openView() { return show(*Gtk::make_managed<SettingsView>(settings)); }

    static Gtk::Switch& toggle(SettingsView& view, const std::string& name) {
        auto* found = find<Gtk::Switch>(view, name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static Gtk::TextView& agentField(SettingsView& view) { return view.userAgentField().textView(); }
    static std::string agentText(SettingsView& view) { return view.userAgentField().text(); }
    // The field and everything around it up to the view are shown.
    static bool agentShown(SettingsView& view) {
        for (Gtk::Widget* w = &agentField(view); w && w != &view; w = w->get_parent())
            if (!w->get_visible())
                return false;
        return true;
    }
    static bool refusedShown(SettingsView& view) { return view.userAgentRefused().get_visible(); }
    static std::string chosenEngine(SettingsView& view) {
        auto* picker = find<Gtk::DropDown>(view, "SettingsSearchEngine");
        auto chosen = std::dynamic_pointer_cast<Gtk::StringObject>(picker->get_selected_item());
        return chosen ? std::string(chosen->get_string()) : "";
    }
    static bool captionIsRed(SettingsView& view) {
        return find(view, "SettingsSafeModeCaption")->has_css_class("alert");
    }
    // The files of the preferences store, one per stored key.
    std::set<std::string> storedFiles() {
        std::set<std::string> files;
        if (std::filesystem::exists(home.preferences().folder()))
            for (const auto& entry : std::filesystem::directory_iterator(home.preferences().folder()))
                files.insert(entry.path().filename());
        return files;
    }
    // Types the text at the end of the field, one character at a time, as keystrokes insert it.
    static void type(Gtk::TextView& field, const std::string& text) {
        auto buffer = field.get_buffer();
        for (gunichar c : Glib::ustring(text))
            buffer->insert(buffer->end(), Glib::ustring(1, c));
    }
    // Deletes the characters from the first to the last (exclusive; -1 for the end).
    static void erase(Gtk::TextView& field, int first, int last) {
        auto buffer = field.get_buffer();
        buffer->erase(buffer->get_iter_at_offset(first),
                      last < 0 ? buffer->end() : buffer->get_iter_at_offset(last));
    }
};

TEST_F(SettingsViewTest, WithNothingStoredItShowsTheDefaultsAndStoresNothing) {
    std::set<std::string> before = storedFiles();
    SettingsView& view = openView();
    Gtk::Notebook& tabs = view.tabs();
    ASSERT_EQ(tabs.get_n_pages(), 3);
    EXPECT_EQ(tabs.get_current_page(), 0);
    std::vector<std::string> titles;
    for (int i = 0; i < 3; ++i)
        for (const auto& text : texts(*tabs.get_tab_label(*tabs.get_nth_page(i))))
            titles.push_back(text);
    EXPECT_EQ(titles, (std::vector<std::string>{"General", "Privacy & Security", "Advanced"}));
    EXPECT_EQ(view.property_width_request().get_value(), SettingsView::panelWidth);

    EXPECT_EQ(chosenEngine(view), "Google");
    EXPECT_TRUE(toggle(view, "SettingsJavaScript").get_active());
    EXPECT_FALSE(toggle(view, "SettingsHttpsOnly").get_active());
    EXPECT_TRUE(toggle(view, "SettingsBlockTrackers").get_active());
    EXPECT_FALSE(toggle(view, "SettingsSafeMode").get_active());
    EXPECT_FALSE(captionIsRed(view));
    EXPECT_FALSE(toggle(view, "SettingsCustomUserAgent").get_active());
    EXPECT_FALSE(agentShown(view));
    drainMainLoop();
    EXPECT_EQ(storedFiles(), before);
}

TEST_F(SettingsViewTest, EachControlStoresItsSettingAtOnce) {
    SettingsView& view = openView();
    struct Case {
        const char* control;
        const char* key;
        bool stored;
    };
    const Case flips[] = {
        {"SettingsJavaScript", "isJavaScriptEnabled", false},
        {"SettingsHttpsOnly", "httpsOnlyMode", true},
        {"SettingsBlockTrackers", "blockTrackers", false},
        {"SettingsSafeMode", "safeMode", true},
        {"SettingsCustomUserAgent", "customUserAgentEnabled", true},
    };
    for (const auto& c : flips) {
        toggle(view, c.control).activate();
        EXPECT_EQ(home.preferences().boolean(c.key), c.stored) << c.key;
    }
    // Safe mode's caption is red while it is on.
    EXPECT_TRUE(captionIsRed(view));
    toggle(view, "SettingsSafeMode").activate();
    EXPECT_EQ(home.preferences().boolean("safeMode"), false);
    EXPECT_FALSE(captionIsRed(view));

    find<Gtk::DropDown>(view, "SettingsSearchEngine")->set_selected(3);
    EXPECT_EQ(home.preferences().text("defaultSearchEngine"), "Startpage");

    // The field shows the stored agent, and each keystroke is stored, the empty text too.
    Gtk::TextView& field = agentField(view);
    EXPECT_TRUE(agentShown(view));
    EXPECT_EQ(agentText(view), kDefaultDesktopUserAgent);
    erase(field, 0, -1);
    EXPECT_EQ(home.preferences().text("globalCustomUserAgent"), "");
    type(field, "Agent/2");
    EXPECT_EQ(home.preferences().text("globalCustomUserAgent"), "Agent/2");
    erase(field, 6, 7);
    EXPECT_EQ(home.preferences().text("globalCustomUserAgent"), "Agent/");
    // Turned off, the field goes and the text stays.
    toggle(view, "SettingsCustomUserAgent").activate();
    EXPECT_FALSE(agentShown(view));
    EXPECT_EQ(home.preferences().text("globalCustomUserAgent"), "Agent/");

    // Nothing is lost with the window: a new one shows what was stored.
    removeShown();
    SettingsView& again = openView();
    EXPECT_EQ(chosenEngine(again), "Startpage");
    EXPECT_FALSE(toggle(again, "SettingsJavaScript").get_active());
    EXPECT_TRUE(toggle(again, "SettingsHttpsOnly").get_active());
    EXPECT_FALSE(toggle(again, "SettingsBlockTrackers").get_active());
    EXPECT_FALSE(toggle(again, "SettingsSafeMode").get_active());
    EXPECT_FALSE(toggle(again, "SettingsCustomUserAgent").get_active());
    EXPECT_EQ(agentText(again), "Agent/");
}

// A pasted agent is stored as it came; what goes out has a blank for each of its runs of line
// ends, and an agent that cannot go out is said so under the field, the default going instead.
TEST_F(SettingsViewTest, APastedUserAgentIsStoredAsTypedAndSentWithBlanksOrTheDefault) {
    SettingsView& view = openView();
    toggle(view, "SettingsCustomUserAgent").activate();
    Gtk::TextView& field = agentField(view);
    erase(field, 0, -1);
    // Copied from somewhere with its line ends, and a tab in the middle.
    const std::string pasted = "\r\nPasted/1.0 (Test;\tLine)\r\n";
    field.get_clipboard()->set_text(pasted);
    g_signal_emit_by_name(field.gobj(), "paste-clipboard");
    ASSERT_TRUE(runUntil([&] { return home.preferences().text("globalCustomUserAgent") != ""; }));
    EXPECT_EQ(home.preferences().text("globalCustomUserAgent"), pasted);
    EXPECT_EQ(agentText(view), pasted);
    EXPECT_FALSE(refusedShown(view));
    EXPECT_EQ(receivedUserAgent(makeSpace()), "Pasted/1.0 (Test; Line)");

    // Text the header cannot carry: the field says so, and the default agent goes out.
    erase(field, 0, -1);
    type(field, "Mivo \u2605");
    EXPECT_TRUE(refusedShown(view));
    EXPECT_EQ(view.userAgentRefused().get_text(), "This user agent cannot be sent; the default is used.");
    EXPECT_TRUE(view.userAgentRefused().has_css_class("alert"));
    EXPECT_EQ(receivedUserAgent(makeSpace()), kDefaultDesktopUserAgent);
    // Off, nothing of it is sent and nothing is said.
    toggle(view, "SettingsCustomUserAgent").activate();
    EXPECT_FALSE(refusedShown(view));
    EXPECT_EQ(home.preferences().text("globalCustomUserAgent"), "Mivo \u2605");
}
} // namespace

namespace {
// What safe mode's caption promises, each asked of a page: the answer a page gets with safe mode
// on, and where the engine would otherwise allow it, the answer it gets with safe mode off.
struct Probe {
    const char* promise;
    std::string script;
    std::string refused;
    std::optional<std::string> allowed;
};

TEST_F(SettingsViewTest, SafeModeMakesANewWebViewRefuseWhatItsCaptionNames) {
    // Another origin over plain http: the policy allows only the page's own origin and https.
    server.page("/external.js", "window.externalRan = true;", "application/javascript");
    std::string external = "http://localhost:" + std::to_string(server.port()) + "/external.js";
    // A script the test runs counts as the user's doing; the page's own does not.
    server.page("/page",
                "<title>page</title><script src='" + external +
                    "'></script><script>window.clipboardCommands = String(document.execCommand('copy') || "
                    "document.execCommand('paste'));</script>");
    const Probe probes[] = {
        {"strict policy", "String(window.externalRan === true)", "false", "true"},
        {"WebGL", "String(!!document.createElement('canvas').getContext('webgl'))", "false", "true"},
        {"page clipboard", "typeof navigator.clipboard", "undefined", "object"},
        {"clipboard commands", "window.clipboardCommands", "false", std::nullopt},
        {"WebRTC", "typeof RTCPeerConnection", "undefined", std::nullopt},
        {"media stream", "typeof navigator.mediaDevices", "undefined", "object"},
    };
    // A local page reading a file beside it and a page of another origin.
    server.page("/data", "data", "text/plain");
    TempHome::writeFile(home.root() + "/beside.txt", "beside");
    TempHome::writeFile(home.root() + "/local.html", R"(<title>local</title><script>
function read(url) {
  try { var x = new XMLHttpRequest(); x.open('GET', url, false); x.send();
        return x.responseText.length > 0 ? 'read' : 'refused'; } catch (e) { return 'refused'; }
}
window.results = read('beside.txt') + ',' + read(')" + server.url("/data") +
                                                         R"(');
</script>)");
    std::string local = "file://" + home.root() + "/local.html";

    SettingsView& view = openView();
    for (bool safe : {false, true}) {
        if (safe != settings.safeMode())
            toggle(view, "SettingsSafeMode").activate();
        SCOPED_TRACE(safe ? "safe mode on" : "safe mode off");
        auto page = openLoaded(makeSpace(), makeTab(server.url("/page")));
        for (const auto& probe : probes) {
            if (safe || probe.allowed) {
                EXPECT_EQ(evaluate(page->webView(), probe.script), safe ? probe.refused : *probe.allowed)
                    << probe.promise;
            }
        }
        auto file = openLoaded(makeSpace(), makeTab(local));
        EXPECT_EQ(evaluate(file->webView(), "window.results"), "refused,refused");
    }
    // The engine is told, not left to its defaults.
    auto page = openLoaded(makeSpace(), makeTab(server.url("/page")));
    WebKitSettings* engine = webkit_web_view_get_settings(page->webView());
    EXPECT_FALSE(webkit_settings_get_allow_file_access_from_file_urls(engine));
    EXPECT_FALSE(webkit_settings_get_allow_universal_access_from_file_urls(engine));
    EXPECT_FALSE(webkit_settings_get_javascript_can_access_clipboard(engine));
    EXPECT_FALSE(webkit_settings_get_enable_webrtc(engine));
    EXPECT_FALSE(webkit_settings_get_enable_media_stream(engine));
}
} // namespace
