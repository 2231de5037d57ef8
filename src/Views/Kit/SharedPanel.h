#pragma once

#include "Views/Kit/ChildHost.h"

#include <sigc++/sigc++.h>

#include <memory>

// One panel of a window that several places can show, in one place at a time: the window's one
// downloads panel, which each canvas has a place for and the shown canvas holds. The owner sets
// the content and takes it down; each place is a `Slot`, which takes the content when it claims
// it. Slots must go before the shared panel does.
class SharedPanel {
public:
    class Slot;

    SharedPanel() = default;
    ~SharedPanel();
    SharedPanel(const SharedPanel&) = delete;
    SharedPanel& operator=(const SharedPanel&) = delete;

    // The panel to share, owned here; none takes it down (it leaves its slot at once). A new
    // content is held by no slot until one claims it.
    void setContent(std::unique_ptr<Gtk::Widget> content);
    Gtk::Widget* content() const { return m_content.get(); }
    Slot* holder() const { return m_holder; }

    // Emitted after the content was set or taken down.
    sigc::signal<void()> changed;

private:
    void mountIn(Slot* slot);

    std::unique_ptr<Gtk::Widget> m_content;
    Slot* m_holder = nullptr;
};

// A place for the shared panel, laid out as its one child with its own alignment and margins.
class SharedPanel::Slot : public ChildHost {
public:
    explicit Slot(SharedPanel& panel);
    ~Slot() override;

    // Takes the content from wherever it is shown; nothing without content.
    void claim();
    // Takes it only while no slot holds it.
    void claimIfFree();
    bool holds() const { return m_panel.m_holder == this; }

private:
    void forget();

    SharedPanel& m_panel;
};
