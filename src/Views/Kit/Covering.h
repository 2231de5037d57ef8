#pragma once

#include <gdkmm/rectangle.h>
#include <sigc++/signal.h>

namespace Gtk {
class Widget;
}

// A view that tells what lies beneath it which part it covers whole, asked just before that is
// drawn, so the part hidden under it need not be drawn anew. Its owner asks only while the view
// itself is drawn whole (shown, at full opacity); the view answers for what lies inside it.
class Covering {
public:
    // The part it covers whole, on whole points of `beneath` (the widget drawn under it); empty
    // for none.
    virtual Gdk::Rectangle coveredArea(const Gtk::Widget& beneath) = 0;

    // Emitted when what it covers may have changed with nothing else drawn anew (a new picture
    // of it): what lies beneath is drawn again and asks once more.
    sigc::signal<void()> coverChanged;

protected:
    ~Covering() = default;
};

// Whether the widget, and each widget it lies in up to `within`, is drawn whole: shown and at full
// opacity (not a hidden tab or canvas at opacity 0, nor one fading).
bool drawnWhole(const Gtk::Widget& widget, const Gtk::Widget& within);
