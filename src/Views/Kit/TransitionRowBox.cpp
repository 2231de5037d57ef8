#include "Views/Kit/TransitionRowBox.h"

#include "Views/Kit/TransitionBin.h"

#include <cmath>

TransitionRowBox::TransitionRowBox(Gtk::Orientation orientation, int spacing)
    : Gtk::Box(orientation, spacing) {}

void TransitionRowBox::withMotion(Motion motion, const std::function<void()>& change) {
    auto outer = m_motion;
    m_motion = motion;
    auto before = places();
    change();
    // A row that changed place sets off from where it lay.
    for (const auto& [bin, was] : before) {
        if (bin->get_parent() != this)
            continue;
        double moved = was - placeOf(*bin);
        if (std::abs(moved) < 0.5)
            continue;
        auto* transition = static_cast<TransitionBin*>(bin);
        if (get_orientation() == Gtk::Orientation::VERTICAL)
            transition->moveFrom(0, moved, motion);
        else
            transition->moveFrom(moved, 0, motion);
    }
    m_motion = outer;
}

std::vector<std::pair<Gtk::Widget*, double>> TransitionRowBox::places() const {
    std::vector<std::pair<Gtk::Widget*, double>> found;
    for (Gtk::Widget* child = const_cast<TransitionRowBox*>(this)->get_first_child(); child;
         child = child->get_next_sibling())
        if (dynamic_cast<TransitionBin*>(child) && child->get_visible())
            found.emplace_back(child, placeOf(*child));
    return found;
}

double TransitionRowBox::placeOf(const Gtk::Widget& bin) const {
    bool vertical = get_orientation() == Gtk::Orientation::VERTICAL;
    double place = 0;
    bool first = true;
    auto* self = const_cast<TransitionRowBox*>(this);
    for (Gtk::Widget* child = self->get_first_child(); child && child != &bin;
         child = child->get_next_sibling()) {
        if (!child->get_visible())
            continue;
        place += (vertical ? child->get_height() : child->get_width()) + (first ? 0 : get_spacing());
        first = false;
    }
    return place + (first ? 0 : get_spacing());
}

TransitionBin* TransitionRowBox::binOf(const Gtk::Widget& row) const {
    auto* bin = dynamic_cast<TransitionBin*>(const_cast<Gtk::Widget&>(row).get_parent());
    return bin && bin->get_parent() == this ? bin : nullptr;
}

void TransitionRowBox::placeRow(Gtk::Widget& row, Gtk::Widget* after) {
    TransitionBin* afterBin = after ? binOf(*after) : nullptr;
    if (TransitionBin* bin = binOf(row)) {
        afterBin ? reorder_child_after(*bin, *afterBin) : reorder_child_at_start(*bin);
        return;
    }
    auto* bin =
        Gtk::make_managed<TransitionBin>(TransitionBin::Kind::fade, m_motion.value_or(Motion::none()));
    bin->setChild(&row);
    afterBin ? insert_child_after(*bin, *afterBin) : insert_child_at_start(*bin);
    if (m_motion)
        bin->enter();
}

void TransitionRowBox::removeRow(Gtk::Widget& row) {
    TransitionBin* bin = binOf(row);
    if (!bin)
        return;
    if (!m_motion) {
        remove(*bin); // the row goes with it
        return;
    }
    bin->setMotion(*m_motion);
    bin->leave([this, bin] { remove(*bin); });
}
