/*
 * Moves one owned widget between slots. Claims, a slot's end and content changes all go through
 * `mountIn`, which empties the old slot before it fills the new one, because a GTK widget can have
 * only one parent. A slot whose content is taken down holds a render node of it instead, and
 * measures and draws that until new content arrives or it is told to forget.
 */
#include "Views/Kit/SharedPanel.h"

SharedPanel::~SharedPanel() {
    mountIn(nullptr);
}

void SharedPanel::setContent(std::unique_ptr<Gtk::Widget> content) {
    // The place showing the content taken down keeps its last drawing.
    if (m_holder && m_content)
        m_holder->keepDrawing();
    // The old content must leave its slot before the assignment below deletes it, and only after
    // `keepDrawing`, which needs it still in place.
    mountIn(nullptr);
    m_content = std::move(content);
    // Emitted last, so a handler sees the new content and can claim it at once.
    changed.emit();
}

void SharedPanel::mountIn(Slot* slot) {
    if (m_holder == slot)
        return;
    if (m_holder)
        m_holder->show(nullptr);
    m_holder = slot;
    if (m_holder)
        m_holder->show(m_content.get());
}

SharedPanel::Slot::Slot(SharedPanel& panel) : m_panel(panel) {
    // Made managed, the slot is finalized before its destructor runs; the content outlives it.
    signal_destroy().connect(sigc::mem_fun(*this, &Slot::forget));
}

SharedPanel::Slot::~Slot() {
    // After the destroy handler has run, the slot no longer holds the content, so this second call
    // does nothing.
    forget();
}

void SharedPanel::Slot::forget() {
    if (holds())
        m_panel.mountIn(nullptr);
}

void SharedPanel::Slot::claim() {
    // With no content the holder stays as it was.
    if (m_panel.m_content)
        m_panel.mountIn(this);
}

void SharedPanel::Slot::claimIfFree() {
    if (!m_panel.m_holder)
        claim();
}

void SharedPanel::Slot::show(Gtk::Widget* content) {
    // Only real content ends the kept drawing: `setContent` empties the slot with null right after
    // `keepDrawing`, and clearing it then would lose the picture just taken.
    if (content)
        forgetDrawing();
    setChild(content);
    queue_resize();
}

void SharedPanel::Slot::keepDrawing() {
    Gtk::Widget* content = child();
    if (!content || !content->is_drawable())
        return;
    m_lastDrawing = drawingOf(*content);
    // The slot's own size is kept rather than the content's, so the space taken by the content's
    // margins is not lost.
    m_lastWidth = get_width();
    m_lastHeight = get_height();
}

void SharedPanel::Slot::forgetDrawing() {
    if (!m_lastDrawing)
        return;
    m_lastDrawing.reset();
    queue_resize();
}

Gtk::SizeRequestMode SharedPanel::Slot::get_request_mode_vfunc() const {
    return child() ? child()->get_request_mode() : Gtk::SizeRequestMode::CONSTANT_SIZE;
}

void SharedPanel::Slot::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                                      int& minimumBaseline, int& naturalBaseline) const {
    minimum = natural = 0;
    // GTK reads -1 as no baseline.
    minimumBaseline = naturalBaseline = -1;
    if (child() && child()->get_visible())
        child()->measure(orientation, forSize, minimum, natural, minimumBaseline, naturalBaseline);
    else if (m_lastDrawing)
        minimum = natural = orientation == Gtk::Orientation::HORIZONTAL ? m_lastWidth : m_lastHeight;
}

void SharedPanel::Slot::size_allocate_vfunc(int width, int height, int baseline) {
    if (child() && child()->get_visible())
        child()->size_allocate(Gtk::Allocation(0, 0, width, height), baseline);
}

void SharedPanel::Slot::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    if (child())
        snapshot_child(*child(), snapshot);
    else if (m_lastDrawing)
        gtk_snapshot_append_node(snapshot->gobj(), m_lastDrawing.get());
}
