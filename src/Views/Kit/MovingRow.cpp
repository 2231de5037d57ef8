/*
 * Lays the visible children out from left to right and lets them glide when their places change.
 * moveNextChange notes where they are drawn, and the next size_allocate_vfunc compares that with
 * the new places and starts m_progress. The animator's signal then asks for further allocations,
 * in which offsetOf shrinks the sideways shift down to nothing. The announcement has to come
 * before the layout that places the children anew, since that layout overwrites m_places.
 */
#include "Views/Kit/MovingRow.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

MovingRow::MovingRow() {
    m_progress.changed.connect(sigc::mem_fun(*this, &MovingRow::stepped));
}

void MovingRow::moveNextChange(Motion motion) {
    m_before = drawnPlaces();
    m_coming = motion;
}

void MovingRow::append(Gtk::Widget& child) {
    adopt(child, get_last_child());
}

void MovingRow::placeRow(Gtk::Widget& row, Gtk::Widget* after) {
    adopt(row, after);
}

void MovingRow::removeRow(Gtk::Widget& row) {
    // The maps are keyed by plain pointers, so no entry may outlive the child's stay in the row:
    // drawnPlaces would still go through it, and a later widget at the same address would inherit
    // its place.
    m_places.erase(&row);
    m_startOffsets.erase(&row);
    m_before.erase(&row);
    release(row);
}

double MovingRow::offsetOf(const Gtk::Widget& child) const {
    auto found = m_startOffsets.find(&child);
    // A child that set off 40 to the right is drawn 30 to the right at progress 0.25 and in its
    // place at 1.
    return found != m_startOffsets.end() ? found->second * (1 - m_progress.value()) : 0;
}

std::map<const Gtk::Widget*, double> MovingRow::drawnPlaces() const {
    std::map<const Gtk::Widget*, double> drawn;
    for (const auto& [child, place] : m_places)
        drawn[child] = place + offsetOf(*child);
    return drawn;
}

void MovingRow::stepped() {
    // A step reported while size_allocate_vfunc runs needs no further layout, as that pass reads
    // the new progress itself.
    if (!m_allocating)
        queue_allocate();
}

Gtk::SizeRequestMode MovingRow::get_request_mode_vfunc() const {
    return Gtk::SizeRequestMode::CONSTANT_SIZE;
}

void MovingRow::measure_vfunc(Gtk::Orientation orientation, int, int& minimum, int& natural,
                              int& minimumBaseline, int& naturalBaseline) const {
    minimum = natural = 0;
    minimumBaseline = naturalBaseline = -1;
    for (auto* child = get_first_child(); child; child = child->get_next_sibling()) {
        if (!child->get_visible())
            continue;
        int childMinimum = 0, childNatural = 0, ignored = 0;
        child->measure(orientation, -1, childMinimum, childNatural, ignored, ignored);
        if (orientation == Gtk::Orientation::HORIZONTAL) {
            minimum += childMinimum;
            natural += childNatural;
        } else {
            minimum = std::max(minimum, childMinimum);
            natural = std::max(natural, childNatural);
        }
    }
}

void MovingRow::size_allocate_vfunc(int, int height, int baseline) {
    m_allocating = true;
    std::vector<std::pair<Gtk::Widget*, int>> widths;
    std::map<const Gtk::Widget*, int> places;
    int x = 0;
    for (auto* child = get_first_child(); child; child = child->get_next_sibling()) {
        if (!child->get_visible())
            continue;
        int minimum = 0, natural = 0, ignored = 0;
        child->measure(Gtk::Orientation::HORIZONTAL, -1, minimum, natural, ignored, ignored);
        widths.emplace_back(child, natural);
        places[child] = x;
        x += natural;
    }
    m_places = std::move(places);

    // A change announced: each child that stays and has another place sets off from where it was
    // drawn.
    if (m_coming) {
        Motion motion = *m_coming;
        m_coming.reset();
        std::map<const Gtk::Widget*, double> offsets;
        for (const auto& [child, place] : m_places) {
            auto before = m_before.find(child);
            // A child missing from m_before is new and appears in its place at once, and a shift
            // under half a pixel starts no glide. Drawn at 120 and now placed at 80, a child gets
            // the offset 40, so at progress 0 it is still drawn at 120.
            if (before != m_before.end() && std::abs(before->second - place) >= 0.5)
                offsets[child] = before->second - place;
        }
        m_before.clear();
        if (!offsets.empty()) {
            m_startOffsets = std::move(offsets);
            m_progress.jumpTo(0);
            m_progress.animateTo(1, motion);
        }
    }

    for (const auto& [child, width] : widths) {
        graphene_point_t at =
            GRAPHENE_POINT_INIT(static_cast<float>(m_places[child] + offsetOf(*child)), 0.0f);
        // The allocation takes ownership of the transform, so it is not freed here.
        gtk_widget_allocate(child->gobj(), width, height, baseline, gsk_transform_translate(nullptr, &at));
    }
    // Arrived, nothing is offset any more.
    if (!m_progress.moving())
        m_startOffsets.clear();
    m_allocating = false;
}
