#pragma once

#include <gdkmm/rgba.h>
#include <gtkmm/box.h>
#include <gtkmm/entry.h>

#include <string>

// A panel's search field: the magnifying glass and a plain entry on the panel's bar (its style
// class). The entry tells each keystroke; the text is used as typed.
class SearchField : public Gtk::Box {
public:
    struct Look {
        const char* name;
        const char* placeholder;
        const char* styleClass;
        Gdk::RGBA markColour;
        int marginX = 0;
        int marginTop = 0;
        int marginBottom = 0;
    };

    explicit SearchField(const Look& look);

    Gtk::Entry& entry() { return *m_entry; }
    std::string text() const { return m_entry->get_text(); }

private:
    Gtk::Entry* m_entry;
};
