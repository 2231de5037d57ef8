#include "Views/Kit/TransitionRowBox.h"

#include "Views/Kit/TransitionBin.h"

TransitionRowBox::TransitionRowBox(Gtk::Orientation orientation, int spacing)
    : Gtk::Box(orientation, spacing) {}

void TransitionRowBox::withMotion(Motion motion, const std::function<void()>& change) {
    auto outer = m_motion;
    m_motion = motion;
    change();
    m_motion = outer;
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
