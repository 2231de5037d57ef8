#pragma once

#include "Models/Browsing/BrowserTab.h"
#include "Models/Browsing/BrowserViewModel.h"
#include "Views/Kit/Animator.h"
#include "Views/Kit/Surface.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <sigc++/sigc++.h>

#include <memory>

class LoadIndicator;
class SymbolView;

// The chip of one tab in the tab strip: its loading state, its title and a close mark. It is
// a drag source offering the tab's id as text, and a drop target that moves a dragged tab of the
// same list to its place.
class TabPill : public Surface {
public:
    static constexpr int pillWidth = 155;

    // `tabs` is the list the tab is in; the pill is active while the list's active id is its tab's.
    TabPill(std::shared_ptr<BrowserTab> tab, BrowserViewModel& viewModel, const Gdk::RGBA& tint);

    const std::shared_ptr<BrowserTab>& tab() const { return m_tab; }
    void setTint(const Gdk::RGBA& tint);
    bool active() const { return m_active; }
    bool hovered() const { return m_hovered; }
    // The hover's run, from 0 (the pointer away) to 1 (over the pill): its background and close
    // mark follow it.
    const Animator& hover() const { return m_hover; }

    // A click on the pill.
    sigc::signal<void()> selected;
    // A click on the close mark; the pill is not selected first.
    sigc::signal<void()> closeRequested;
    // A drop on the pill is about to move the dragged tab to its place in the list.
    sigc::signal<void()> aboutToMove;

private:
    void refresh();
    // A drop of the text on this pill: true when it is accepted, the move following on a later
    // turn.
    bool drop(const std::string& text);

    std::shared_ptr<BrowserTab> m_tab;
    BrowserViewModel& m_viewModel;
    Gdk::RGBA m_tint;
    LoadIndicator* m_indicator;
    Gtk::Label* m_title;
    Gtk::Button* m_close;
    SymbolView* m_closeMark;
    bool m_active = false;
    bool m_hovered = false;
    Animator m_hover{*this};
};
