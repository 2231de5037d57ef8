#pragma once

#include <gtkmm/box.h>

namespace Gtk {
class DropDown;
class Label;
class Notebook;
class Switch;
} // namespace Gtk

class LineLimitedField;
class SettingsManager;

// The settings window's content: three tabs of controls, General, Privacy & Security and
// Advanced, each control bound to one setting. A change is stored at once (there is no Apply);
// web views made afterwards follow it. The settings tell nobody of a write, so the view shows
// what it has just stored by reading the settings again. The window keeps its fixed size: a tab
// taller than it scrolls. The custom user agent is typed in a field of up to two lines, which
// says under it when the agent cannot be sent and the default goes out instead.
class SettingsView : public Gtk::Box {
public:
    static constexpr const char* windowTitle = "Settings";
    static constexpr int panelWidth = 450;
    static constexpr int panelHeight = 350;

    explicit SettingsView(SettingsManager& settings);

    Gtk::Notebook& tabs() const { return *m_tabs; }
    LineLimitedField& userAgentField() const { return *m_userAgent; }
    // "This user agent cannot be sent; the default is used.", shown while it holds.
    Gtk::Label& userAgentRefused() const { return *m_userAgentRefused; }

private:
    Gtk::Widget* generalTab();
    Gtk::Widget* privacyTab();
    Gtk::Widget* advancedTab();
    // A labelled switch whose flips go to the setter.
    Gtk::Switch* toggle(Gtk::Box& section, const char* name, const char* title,
                        void (SettingsManager::*set)(bool));
    void refresh();
    void userAgentEdited();

    SettingsManager& m_settings;
    Gtk::Notebook* m_tabs = nullptr;
    Gtk::DropDown* m_searchEngine = nullptr;
    Gtk::Switch* m_javaScript = nullptr;
    Gtk::Switch* m_httpsOnly = nullptr;
    Gtk::Switch* m_blockTrackers = nullptr;
    Gtk::Switch* m_safeMode = nullptr;
    Gtk::Label* m_safeModeCaption = nullptr;
    Gtk::Switch* m_customUserAgent = nullptr;
    LineLimitedField* m_userAgent = nullptr;
    Gtk::Label* m_userAgentRefused = nullptr;
    // Set while refresh() puts the settings into the controls, whose handlers then store nothing.
    bool m_refreshing = false;
};
