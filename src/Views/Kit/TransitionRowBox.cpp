#include "Views/Kit/TransitionRowBox.h"

#include "Views/Kit/MotionScope.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// How much of its room a child takes: all of it while shown, part on its way in or out.
double share(const Gtk::Widget& child) {
    auto* bin = dynamic_cast<const TransitionBin*>(&child);
    return bin ? std::max(0.0, bin->progress()) : 1;
}

// A child's room and the gap after it grow and shrink together; the line has one gap fewer than
// children, the last one's taken off once there is a whole child's worth of them.
double lineLength(double sumOfRooms, double shares, int spacing) {
    return sumOfRooms - spacing * std::min(1.0, shares);
}

// Whether a bin has already come to rest hidden: the motion jumped (animations off, the window
// not in use).
bool restsHidden(const TransitionBin& bin) {
    return !bin.moving() && bin.progress() <= 0;
}
} // namespace

TransitionRowBox::TransitionRowBox(Gtk::Orientation orientation, int spacing)
    : m_orientation(orientation), m_spacing(spacing) {}

void TransitionRowBox::withMotion(Motion motion, const std::function<void()>& change) {
    auto before = places();
    ::withMotion(motion, change);
    // A child that changed place sets off from where it lay. Only the children here now are
    // looked at: one taken out during the change may be gone.
    bool mirrored =
        m_orientation == Gtk::Orientation::HORIZONTAL && get_direction() == Gtk::TextDirection::RTL;
    for (const auto& [child, place] : places()) {
        auto was =
            std::find_if(before.begin(), before.end(), [&](const auto& each) { return each.first == child; });
        if (was == before.end())
            continue;
        double moved = (was->second - place) * (mirrored ? -1 : 1);
        if (std::abs(moved) < 0.5)
            continue;
        auto* bin = const_cast<TransitionBin*>(static_cast<const TransitionBin*>(child));
        if (m_orientation == Gtk::Orientation::VERTICAL)
            bin->moveFrom(0, moved, motion);
        else
            bin->moveFrom(moved, 0, motion);
    }
}

std::vector<std::pair<const Gtk::Widget*, double>> TransitionRowBox::places() const {
    // As the layout places them: each child's room is its share of its size and the gap after it.
    std::vector<std::pair<const Gtk::Widget*, double>> found;
    double position = 0;
    bool column = m_orientation == Gtk::Orientation::VERTICAL;
    for (const Gtk::Widget* child = get_first_child(); child; child = child->get_next_sibling()) {
        if (!child->get_visible())
            continue;
        found.emplace_back(child, position);
        position += share(*child) * ((column ? child->get_height() : child->get_width()) + m_spacing);
    }
    return found;
}

TransitionBin* TransitionRowBox::binOf(const Gtk::Widget& child) const {
    auto* bin = dynamic_cast<TransitionBin*>(const_cast<Gtk::Widget&>(child).get_parent());
    return bin && bin->get_parent() == this ? bin : nullptr;
}

TransitionBin& TransitionRowBox::makeBin(Gtk::Widget& child, TransitionBin::Kind kind, Gtk::Widget* after) {
    auto* bin = Gtk::make_managed<TransitionBin>(kind, currentMotion().value_or(Motion::none()));
    bin->setChild(&child);
    adopt(*bin, after);
    // Each step of its way in or out moves what lies after it.
    bin->progressed.connect(sigc::mem_fun(*this, &Gtk::Widget::queue_resize));
    return *bin;
}

TransitionBin& TransitionRowBox::append(Gtk::Widget& child, TransitionBin::Kind kind) {
    return makeBin(child, kind, get_last_child());
}

void TransitionRowBox::setShown(Gtk::Widget& child, bool shown) {
    TransitionBin* bin = binOf(child);
    if (!bin)
        return;
    if (auto motion = currentMotion()) {
        bin->setMotion(*motion);
        bin->setShown(shown);
    } else if (shows(child) != shown) {
        bin->setShownAtOnce(shown);
    }
}

bool TransitionRowBox::shows(const Gtk::Widget& child) const {
    TransitionBin* bin = binOf(child);
    return bin && bin->shown();
}

void TransitionRowBox::placeRow(Gtk::Widget& row, Gtk::Widget* after) {
    TransitionBin* afterBin = after ? binOf(*after) : nullptr;
    if (TransitionBin* bin = binOf(row)) {
        // Rows on their way out keep their places among the others: a row whose predecessor,
        // passing over them, is already the one asked for stays, and does not jump over a gap
        // that is still closing.
        Gtk::Widget* previous = bin->get_prev_sibling();
        while (previous && dynamic_cast<TransitionBin&>(*previous).isLeaving())
            previous = previous->get_prev_sibling();
        if (previous != afterBin)
            adopt(*bin, afterBin);
        return;
    }
    TransitionBin& bin = makeBin(row, TransitionBin::Kind::fade, afterBin);
    if (currentMotion())
        bin.enter();
}

void TransitionRowBox::removeRow(Gtk::Widget& row) {
    TransitionBin* bin = binOf(row);
    if (!bin)
        return;
    auto motion = currentMotion();
    if (!motion) {
        release(*bin); // the row goes with it
        return;
    }
    bin->setMotion(*motion);
    bin->leave([this, bin] { release(*bin); });
    if (restsHidden(*bin))
        release(*bin);
}

Gtk::SizeRequestMode TransitionRowBox::get_request_mode_vfunc() const {
    // A column's children may be taller when narrower; a line's lie at their natural widths.
    return m_orientation == Gtk::Orientation::VERTICAL ? Gtk::SizeRequestMode::HEIGHT_FOR_WIDTH
                                                       : Gtk::SizeRequestMode::CONSTANT_SIZE;
}

void TransitionRowBox::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                                     int& minimumBaseline, int& naturalBaseline) const {
    minimumBaseline = naturalBaseline = -1;
    bool along = orientation == m_orientation;
    // Only a column's heights depend on the width it is given.
    int childForSize = along && m_orientation == Gtk::Orientation::VERTICAL ? forSize : -1;
    double minimumRooms = 0, naturalRooms = 0, shares = 0;
    int widestMinimum = 0, widestNatural = 0;
    for (const Gtk::Widget* child = get_first_child(); child; child = child->get_next_sibling()) {
        if (!child->get_visible())
            continue;
        int childMinimum = 0, childNatural = 0, ignored = 0;
        child->measure(orientation, childForSize, childMinimum, childNatural, ignored, ignored);
        double part = share(*child);
        minimumRooms += part * (childMinimum + m_spacing);
        naturalRooms += part * (childNatural + m_spacing);
        shares += part;
        widestMinimum = std::max(widestMinimum, childMinimum);
        widestNatural = std::max(widestNatural, childNatural);
    }
    if (along) {
        minimum = static_cast<int>(std::ceil(lineLength(minimumRooms, shares, m_spacing)));
        natural = static_cast<int>(std::ceil(lineLength(naturalRooms, shares, m_spacing)));
        natural = std::max(natural, minimum);
    } else {
        minimum = widestMinimum;
        natural = widestNatural;
    }
}

void TransitionRowBox::compute_expand_vfunc(bool& hexpand, bool& vexpand) {
    // It expands where one of its children does, as a box does.
    hexpand = vexpand = false;
    for (Gtk::Widget* child = get_first_child(); child; child = child->get_next_sibling()) {
        hexpand = hexpand || child->compute_expand(Gtk::Orientation::HORIZONTAL);
        vexpand = vexpand || child->compute_expand(Gtk::Orientation::VERTICAL);
    }
}

void TransitionRowBox::size_allocate_vfunc(int width, int height, int) {
    bool column = m_orientation == Gtk::Orientation::VERTICAL;
    bool mirrored = !column && get_direction() == Gtk::TextDirection::RTL;
    struct Placed {
        Gtk::Widget* child;
        int minimum, natural;
        double part;
        bool expands;
    };
    std::vector<Placed> placed;
    double rooms = 0, shares = 0, expanding = 0, giving = 0;
    for (Gtk::Widget* child = get_first_child(); child; child = child->get_next_sibling()) {
        if (!child->get_visible())
            continue;
        int minimum = 0, natural = 0, ignored = 0;
        child->measure(m_orientation, column ? width : -1, minimum, natural, ignored, ignored);
        double part = share(*child);
        auto* bin = dynamic_cast<TransitionBin*>(child);
        bool expands = child->compute_expand(m_orientation) && !(bin && bin->isLeaving());
        placed.push_back({child, minimum, natural, part, expands});
        rooms += part * (natural + m_spacing);
        shares += part;
        expanding += expands ? part : 0;
        giving += part * (natural - minimum);
    }
    // What the line leaves over goes to the children that expand, as their rooms stand; what it
    // lacks is taken from those above their minimum, as much as each has to give.
    double spare = (column ? height : width) - lineLength(rooms, shares, m_spacing);
    double position = 0;
    for (const auto& [child, minimum, natural, part, expands] : placed) {
        double change = 0;
        if (spare > 0 && expands)
            change = spare * part / expanding;
        else if (spare < 0 && giving > 0)
            change = std::max(spare * (natural - minimum) / giving, static_cast<double>(minimum - natural));
        int extent = natural + static_cast<int>(std::lround(change));
        // A child keeps its whole size while its room opens or closes: in a column it lies at the
        // room's top, in a line in its middle, so a phone leaving the middle of a centred row
        // stays where it stood.
        double start = column ? position : position + (part - 1) * extent / 2;
        if (mirrored)
            start = width - start - extent;
        graphene_point_t offset = column ? GRAPHENE_POINT_INIT(0.f, static_cast<float>(start))
                                         : GRAPHENE_POINT_INIT(static_cast<float>(start), 0.f);
        gtk_widget_allocate(child->gobj(), column ? width : extent, column ? extent : height, -1,
                            gsk_transform_translate(nullptr, &offset));
        position += part * (extent + m_spacing);
    }
}
