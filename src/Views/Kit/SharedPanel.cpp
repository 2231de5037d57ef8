/*
 * Moves one owned widget between slots. Each change of holder goes through `mountIn`, which
 * empties the old slot before filling the new one, because a widget can have only one parent.
 */
#include "Views/Kit/SharedPanel.h"

#include <gtkmm/binlayout.h>

SharedPanel::~SharedPanel() {
    mountIn(nullptr);
}

void SharedPanel::setContent(std::unique_ptr<Gtk::Widget> content) {
    // The old content leaves its slot while it still exists; the assignment below destroys it.
    mountIn(nullptr);
    m_content = std::move(content);
    changed.emit();
}

void SharedPanel::mountIn(Slot* slot) {
    if (m_holder == slot)
        return;
    if (m_holder)
        m_holder->setChild(nullptr);
    m_holder = slot;
    if (m_holder)
        m_holder->setChild(m_content.get());
}

SharedPanel::Slot::Slot(SharedPanel& panel) : m_panel(panel) {
    set_layout_manager(Gtk::BinLayout::create());
    // Made managed, the slot is finalized before its destructor runs; the content outlives it.
    signal_destroy().connect(sigc::mem_fun(*this, &Slot::forget));
}

SharedPanel::Slot::~Slot() {
    forget();
}

void SharedPanel::Slot::forget() {
    if (holds())
        m_panel.mountIn(nullptr);
}

void SharedPanel::Slot::claim() {
    if (m_panel.m_content)
        m_panel.mountIn(this);
}

void SharedPanel::Slot::claimIfFree() {
    if (!m_panel.m_holder)
        claim();
}
