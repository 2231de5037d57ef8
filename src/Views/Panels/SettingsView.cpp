/*
 * Lays out the three tabs and keeps their controls in step with the settings manager. A user's
 * change runs from the control's handler to a setter and then to refresh(), which reads the
 * settings back into the controls. Setting a control from code signals just as a click does, so
 * m_refreshing holds the handlers off meanwhile; without it each refresh would store and refresh
 * again. The tabs must be built before the first refresh(), which uses their controls without null
 * checks.
 */
#include "Views/Panels/SettingsView.h"

#include "Models/Settings/SettingsManager.h"
#include "Models/Settings/UserAgents.h"
#include "Views/Kit/SymbolIcons.h"
#include "Views/Panels/LineLimitedField.h"

#include <gtkmm/dropdown.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/notebook.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/switch.h>

#include <vector>

namespace {
// The forms' inset; the tab view's is half of it.
constexpr int inset = 16;

Gtk::Label* text(const char* content, const char* cssClass) {
    auto* label = Gtk::make_managed<Gtk::Label>(content);
    label->add_css_class(cssClass);
    label->set_xalign(0);
    return label;
}

// A caption under its control, wrapped to the window's width.
Gtk::Label* caption(const char* content) {
    auto* label = text(content, "mivo-settings-caption");
    label->set_wrap(true);
    // A natural width of about one character keeps a long caption from widening the window; the
    // expansion below then gives it the full row to wrap in.
    label->set_max_width_chars(1);
    label->set_hexpand(true);
    return label;
}

// A section with its header; extra space below it where the form leaves some.
Gtk::Box* section(Gtk::Box& form, const char* header, int spaceBelow) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 4);
    box->set_margin_bottom(spaceBelow);
    box->append(*text(header, "mivo-settings-header"));
    form.append(*box);
    return box;
}

Gtk::Box* form() {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 8);
    box->set_margin(inset);
    return box;
}

// A tab's page: its form, scrolled where it is taller than the window, which keeps its size.
Gtk::Widget* page(Gtk::Box& form) {
    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    // Only the height scrolls. Without horizontal scrolling the form's minimum width becomes the
    // page's, so a wide control widens the window instead of being cut off.
    scroller->set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
    scroller->set_has_frame(false);
    scroller->set_child(form);
    return scroller;
}

// The custom agent's field holds this many lines; a longer text scrolls within it.
constexpr int agentLines = 2;

Gtk::Widget* tabLabel(const char* title, const char* symbol) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    box->append(*SymbolIcons::makeImage(symbol, 14));
    box->append(*Gtk::make_managed<Gtk::Label>(title));
    return box;
}
} // namespace

SettingsView::SettingsView(SettingsManager& settings)
    : Gtk::Box(Gtk::Orientation::VERTICAL), m_settings(settings) {
    set_name("SettingsView");
    add_css_class("mivo-settings");
    set_size_request(panelWidth, panelHeight);
    m_tabs = Gtk::make_managed<Gtk::Notebook>();
    m_tabs->set_name("SettingsTabs");
    m_tabs->set_hexpand(true);
    m_tabs->set_vexpand(true);
    // Half of 16 gives 8 around the tabs, and each form adds its own 16 inside them.
    m_tabs->set_margin(inset / 2);
    m_tabs->append_page(*generalTab(), *tabLabel("General", "gear"));
    m_tabs->append_page(*privacyTab(), *tabLabel("Privacy & Security", "hand.raised.fill"));
    m_tabs->append_page(*advancedTab(), *tabLabel("Advanced", "slider.horizontal.3"));
    append(*m_tabs);
    // Comes last: it writes to controls of all three tabs, whose pointers are null until the tab
    // methods above have run.
    refresh();
}

// The names are added in the order of allSearchEngines(), so a position in the drop-down is also
// an index into that list. The handler and refresh() both rely on this; sorting the names alone
// would store the wrong engine.
Gtk::Widget* SettingsView::generalTab() {
    auto* fields = form();
    auto* search = section(*fields, "Search", 20);
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    row->append(*text("Default Search Engine:", "mivo-settings-label"));
    std::vector<Glib::ustring> names;
    for (SearchEngine engine : allSearchEngines())
        names.push_back(rawValue(engine));
    m_searchEngine = Gtk::make_managed<Gtk::DropDown>(names);
    m_searchEngine->set_name("SettingsSearchEngine");
    m_searchEngine->property_selected().signal_changed().connect([this] {
        guint chosen = m_searchEngine->get_selected();
        // With nothing selected the position is the largest guint, which the size check turns away
        // too.
        if (m_refreshing || chosen >= allSearchEngines().size())
            return;
        m_settings.setDefaultSearchEngine(allSearchEngines()[chosen]);
        refresh();
    });
    row->append(*m_searchEngine);
    search->append(*row);
    search->append(*caption("Used when typing text instead of a URL in the address bar."));
    return page(*fields);
}

// Appends its row to the box itself and returns only the switch, for refresh() to set later. The
// setter comes as a member pointer, so one handler serves every switch.
Gtk::Switch* SettingsView::toggle(Gtk::Box& box, const char* name, const char* title,
                                  void (SettingsManager::*set)(bool)) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    auto* label = text(title, "mivo-settings-label");
    label->set_hexpand(true);
    row->append(*label);
    auto* control = Gtk::make_managed<Gtk::Switch>();
    control->set_name(name);
    control->set_valign(Gtk::Align::CENTER);
    // The property's change is watched rather than a click, so the mouse, the keyboard and
    // set_active() all arrive here; the flag sorts out the last.
    control->property_active().signal_changed().connect([this, control, set] {
        if (m_refreshing)
            return;
        (m_settings.*set)(control->get_active());
        refresh();
    });
    row->append(*control);
    box.append(*row);
    return control;
}

// Each toggle() call adds its row at once, so a caption has to be appended straight after it to
// stand under the right switch.
Gtk::Widget* SettingsView::privacyTab() {
    auto* fields = form();
    auto* toggles = section(*fields, "Security Toggles", 20);
    m_javaScript =
        toggle(*toggles, "SettingsJavaScript", "Enable JavaScript", &SettingsManager::setIsJavaScriptEnabled);
    toggles->append(*caption("Disabling JavaScript increases security but breaks most modern websites."));
    m_httpsOnly =
        toggle(*toggles, "SettingsHttpsOnly", "HTTPS-Only Mode", &SettingsManager::setHttpsOnlyMode);
    toggles->append(*caption("Automatically upgrade or block connections using insecure HTTP requests."));
    m_blockTrackers =
        toggle(*toggles, "SettingsBlockTrackers", "Block Trackers & Ads", &SettingsManager::setBlockTrackers);
    toggles->append(*caption("Uses built-in AdBlock mechanisms to block known tracking domains."));

    auto* safe = section(*fields, "Safe Mode Browsing", 0);
    m_safeMode = toggle(*safe, "SettingsSafeMode", "Enable Safe Mode", &SettingsManager::setSafeMode);
    // The web views made with safe mode on keep this promise (their configuration).
    m_safeModeCaption =
        caption("Safe Mode injects strict Content-Security-Policies, disables local file access, "
                "and limits potentially dangerous APIs. High privacy, lower compatibility.");
    // This caption alone is kept in a member, because refresh() gives it the alert style while
    // safe mode is on.
    m_safeModeCaption->set_name("SettingsSafeModeCaption");
    safe->append(*m_safeModeCaption);
    return page(*fields);
}

// The field and the refusal line are always built; refresh() decides which of them show. Turning
// the switch off therefore hides the typed agent but does not remove it.
Gtk::Widget* SettingsView::advancedTab() {
    auto* fields = form();
    auto* agent = section(*fields, "Override User Agent", 0);
    m_customUserAgent = toggle(*agent, "SettingsCustomUserAgent", "Use Custom Global User-Agent",
                               &SettingsManager::setCustomUserAgentEnabled);

    m_userAgent = Gtk::make_managed<LineLimitedField>("User-Agent String", agentLines);
    m_userAgent->set_name("SettingsUserAgentField");
    m_userAgent->textView().set_name("SettingsUserAgent");
    m_userAgent->changed.connect(sigc::mem_fun(*this, &SettingsView::userAgentEdited));
    agent->append(*m_userAgent);

    m_userAgentRefused = caption("This user agent cannot be sent; the default is used.");
    m_userAgentRefused->set_name("SettingsUserAgentRefused");
    m_userAgentRefused->add_css_class("alert");
    agent->append(*m_userAgentRefused);
    return page(*fields);
}

// Runs on each edit, so the text is stored as it is typed, even while it is still unfit to send.
// The refresh then shows or hides the refusal line.
void SettingsView::userAgentEdited() {
    if (m_refreshing)
        return;
    m_settings.setGlobalCustomUserAgent(m_userAgent->text());
    refresh();
}

// Reads every setting anew, whichever one changed, so a setter that also alters another setting is
// shown correctly. It can be called at any time once the tabs exist.
void SettingsView::refresh() {
    m_refreshing = true;
    const auto& engines = allSearchEngines();
    SearchEngine engine = m_settings.defaultSearchEngine();
    // If the third engine is stored, position 2 gets selected. An engine that is not in the list
    // leaves the selection as it was.
    for (guint i = 0; i < engines.size(); ++i)
        if (engines[i] == engine && m_searchEngine->get_selected() != i)
            m_searchEngine->set_selected(i);
    m_javaScript->set_active(m_settings.isJavaScriptEnabled());
    m_httpsOnly->set_active(m_settings.httpsOnlyMode());
    m_blockTrackers->set_active(m_settings.blockTrackers());
    bool safe = m_settings.safeMode();
    m_safeMode->set_active(safe);
    if (safe)
        m_safeModeCaption->add_css_class("alert");
    else
        m_safeModeCaption->remove_css_class("alert");
    // The switch governs both lines under it. With an agent that cannot be sent, on shows the
    // field and the refusal; off hides both, whatever is stored.
    bool custom = m_settings.customUserAgentEnabled();
    m_customUserAgent->set_active(custom);
    m_userAgent->set_visible(custom);
    // Stored as typed: the field shows the text as it was, and says when it is not what goes out.
    std::string stored = m_settings.globalCustomUserAgent();
    m_userAgent->setText(stored);
    m_userAgentRefused->set_visible(custom && !sendableUserAgent(stored));
    // The controls report their changes during the calls above, so the flag may drop only after
    // the last of them.
    m_refreshing = false;
}
