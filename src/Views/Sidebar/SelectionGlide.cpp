/*
 * Runs one progress value from 0 to 1 for each move of the lit row and tells listeners through
 * `moved` when to redraw. follow() records where the old row showed its marks and starts the run,
 * stepped() passes on its steps, and rested() closes it.
 */
#include "Views/Sidebar/SelectionGlide.h"

#include <utility>

SelectionGlide::SelectionGlide(Gtk::Widget& list, MarksOf marksOf)
    : m_list(list), m_marksOf(std::move(marksOf)), m_progress(list, 1) {
    m_progress.changed.connect(sigc::mem_fun(*this, &SelectionGlide::stepped));
    m_progress.settled.connect(sigc::mem_fun(*this, &SelectionGlide::rested));
}

graphene_rect_t SelectionGlide::between(const graphene_rect_t& from, const graphene_rect_t& to,
                                        double fraction) {
    // The fraction is not clamped: from 10 to 30, 0.25 gives 15 and a spring's swing to 1.05 gives
    // 31.
    auto at = [fraction](float a, float b) { return static_cast<float>(a + (b - a) * fraction); };
    return GRAPHENE_RECT_INIT(at(from.origin.x, to.origin.x), at(from.origin.y, to.origin.y),
                              at(from.size.width, to.size.width), at(from.size.height, to.size.height));
}

SelectionGlide::Marks SelectionGlide::between(const Marks& from, const Marks& to, double fraction) {
    return {between(from.background, to.background, fraction), between(from.glow, to.glow, fraction),
            between(from.orb, to.orb, fraction)};
}

void SelectionGlide::follow(const std::optional<Uuid>& lit) {
    if (lit == m_lit)
        return;
    std::optional<Uuid> before = std::exchange(m_lit, lit);
    // Where the marks show now, on their way or at rest.
    std::optional<Marks> shown = before && lit ? m_marksOf(*before) : std::nullopt;
    bool wasMoving = m_moving;
    // While this is false, stepped() and rested() emit nothing, so a glide cut short is reported
    // once, below.
    m_moving = false;
    if (!shown) {
        m_progress.jumpTo(1);
        if (wasMoving)
            moved.emit();
        return;
    }
    // Start and source row are set before the progress restarts, so listeners to its steps read
    // the new glide.
    m_start = *shown;
    m_from = before;
    m_moving = true;
    m_progress.jumpTo(0);
    m_progress.animateTo(1, motion);
}

void SelectionGlide::stepped() {
    if (m_moving)
        moved.emit();
}

void SelectionGlide::rested() {
    // A settling short of 1 is not the end of the glide.
    if (!m_moving || m_progress.value() < 1)
        return;
    // Cleared before the signal, so listeners already find the glide over and draw the marks at
    // rest.
    m_moving = false;
    moved.emit();
}
