#pragma once

#include <gdkmm/rgba.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>

class SymbolView;

// What a panel shows where its list would be while it lists nothing: a large symbol over a line
// or two of text, centred in the height the list would take.
class EmptyState : public Gtk::Box {
public:
    struct Look {
        const char* name;
        const char* symbol;
        int size;
        Gdk::RGBA colour;
        int spacing = 10;
    };

    explicit EmptyState(const Look& look);

    SymbolView& symbol() { return *m_symbol; }
    // A line of text under what is there already.
    Gtk::Label& addLine(const char* text, const char* styleClass);

private:
    SymbolView* m_symbol;
};
