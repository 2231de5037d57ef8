#pragma once

#include "Views/Kit/Paint.h"

#include <gdkmm/rgba.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <sigc++/sigc++.h>

#include <optional>

// The header of a panel, left to right: its mark when it has one, its title over a line of its
// own (a count, a subtitle) when it has one, then what is added to it, in order (an add button,
// a pill, the close button). Its close button asks through `closeRequested`.
class PanelHeader : public Gtk::Box {
public:
    struct Line {
        const char* text = "";
        const char* name = nullptr;
        const char* styleClass = nullptr;
    };
    struct Look {
        const char* name = nullptr;
        const char* styleClass = nullptr;
        Line title;
        std::optional<Line> subtitle = std::nullopt;
        // Between the parts, and between the title and its line.
        int spacing = 0;
        int lineSpacing = 2;
        int marginX = 0;
        int marginY = 0;
    };
    // A borderless button of one symbol, centred on the header's line.
    struct ButtonLook {
        const char* name;
        const char* symbol;
        int size;
        Gdk::RGBA colour;
        const char* styleClass = nullptr;
        const char* tooltip = nullptr;
        // The side of its square frame; none leaves it the symbol's size.
        int frame = -1;
    };

    // A panel's mark: its symbol in white on a tile of a diagonal gradient, which glows.
    struct MarkLook {
        const char* symbol;
        double corner;
        Gdk::RGBA from;
        Gdk::RGBA to;
        Shadow glow;
    };
    static Gtk::Widget* makeMark(const MarkLook& look);

    explicit PanelHeader(const Look& look, Gtk::Widget* mark = nullptr);

    Gtk::Label& title() { return *m_title; }
    // The line under the title; none without one.
    Gtk::Label* subtitle() { return m_subtitle; }
    // The title's own line, for a badge after it.
    Gtk::Box& titleLine() { return *m_titleLine; }

    void add(Gtk::Widget& part);
    Gtk::Button& addButton(const ButtonLook& look);
    Gtk::Button& addCloseButton(const ButtonLook& look);

    sigc::signal<void()> closeRequested;

private:
    Gtk::Box* m_titleLine;
    Gtk::Label* m_title;
    Gtk::Label* m_subtitle = nullptr;
};
