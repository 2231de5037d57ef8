#pragma once

#include "Models/Browsing/BrowserTab.h"
#include "Views/Kit/ClickThrough.h"
#include "Views/Kit/Observed.h"

#include <gtkmm/entry.h>
#include <gtkmm/overlay.h>
#include <sigc++/sigc++.h>

#include <memory>

class SettingsManager;
class Surface;
class SymbolView;

// The address and search entry over a space's canvas. It opens filled with its tab's address;
// Return loads what was typed into the tab (an address, or a search on the chosen engine) and
// closes it; Escape or a click on the dimmed backdrop closes it without loading.
class CommandBarOverlay : public Gtk::Overlay {
public:
    CommandBarOverlay(std::shared_ptr<BrowserTab> tab, const Gdk::RGBA& tint, SettingsManager& settings);

    // The height of the window's title-bar area over it: the bar keeps its place below it, the
    // backdrop reaches into it.
    void setTopInset(int inset);

    // The active tab changed while the bar is open: it acts on the new one and keeps its text.
    void setTab(std::shared_ptr<BrowserTab> tab);
    const std::shared_ptr<BrowserTab>& tab() const { return m_tab.get(); }

    // Turns the text into an address and loads it into the tab; an empty text, one that does not
    // parse and a tab without its web view load nothing. It does not close the bar.
    void navigate();

    Gtk::Entry& field() { return *m_field; }
    const SymbolView& addressIcon() const { return *m_icon; }
    Gtk::Widget& clearButton() { return *m_clear; }
    Gtk::Widget& backdrop() { return *m_backdrop; }
    Surface& bar() { return *m_bar; }

    // The bar wants to close (after Return, Escape or a click on the backdrop); its owner removes it.
    sigc::signal<void()> closeRequested;

protected:
    void on_map() override;

private:
    void followTab();
    void submit();

    Observed<BrowserTab> m_tab{sigc::mem_fun(*this, &CommandBarOverlay::followTab)};
    Gdk::RGBA m_tint;
    SettingsManager& m_settings;
    Gtk::Widget* m_backdrop;
    Surface* m_bar;
    Gtk::Widget* m_column;
    SymbolView* m_icon;
    Gtk::Entry* m_field;
    Gtk::Widget* m_clear;
};
