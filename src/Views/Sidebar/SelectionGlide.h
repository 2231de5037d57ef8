#pragma once

#include "Platform/Uuid.h"
#include "Views/Kit/Animator.h"

#include <graphene.h>
#include <gtkmm/widget.h>
#include <sigc++/sigc++.h>

#include <functional>
#include <optional>

// The selection marks of one list of space rows: the lit background, the avatar's glow and the
// orb. When the selection moves from a row of the list to another, the marks glide from where the
// old row showed them to the new row, inside the selection's spring, while each row's other marks
// (the tile's shadow, the border, the name's colour) fade on their own. Each list has its own:
// marks never glide from one list into another, nor from a row that is no longer lit.
class SelectionGlide : public sigc::trackable {
public:
    static constexpr Motion motion = Motion::spring(0.35, 0.8);

    // Where a row's marks lie, in the list's points.
    struct Marks {
        graphene_rect_t background, glow, orb;
    };
    // Where the row of the id shows its marks now; none for a row that is not shown.
    using MarksOf = std::function<std::optional<Marks>(const Uuid&)>;

    SelectionGlide(Gtk::Widget& list, MarksOf marksOf);

    // The list whose points the marks are in.
    Gtk::Widget& list() const { return m_list; }

    // The row of the list lit now; none when none is. A row lit in place of another sets the
    // marks off from where the other showed them.
    void follow(const std::optional<Uuid>& lit);

    // Whether the marks are on their way into the row, or were handed on by it.
    bool into(const Uuid& id) const { return m_moving && m_lit == id; }
    bool from(const Uuid& id) const { return m_moving && m_from == id; }
    // Where the marks set off from, and how far they have come: 0 to 1, a little past on the
    // spring's swing.
    const Marks& start() const { return m_start; }
    double progress() const { return m_progress.value(); }
    bool moving() const { return m_moving; }

    // The marks lie a fraction of the way from where they set off to where they go.
    static Marks between(const Marks& from, const Marks& to, double fraction);
    static graphene_rect_t between(const graphene_rect_t& from, const graphene_rect_t& to, double fraction);

    // After every step of a glide, its start and its end.
    sigc::signal<void()> moved;

private:
    void stepped();
    void rested();

    Gtk::Widget& m_list;
    MarksOf m_marksOf;
    Animator m_progress;
    std::optional<Uuid> m_lit;
    // The row a glide set off from; it goes into the lit one.
    std::optional<Uuid> m_from;
    Marks m_start{};
    bool m_moving = false;
};
