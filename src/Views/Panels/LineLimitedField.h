#pragma once

#include <gtkmm/label.h>
#include <gtkmm/overlay.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textview.h>

#include <string>

// A text field in the rounded-border style, `lines` lines tall, that wraps its text and scrolls a
// longer one within it; its placeholder shows while it is empty. (It does not grow from one line:
// the text view keeps a scroll it started before a resize, and a new line would hide the first.)
class LineLimitedField : public Gtk::Overlay {
public:
    LineLimitedField(const std::string& placeholder, int lines);

    Gtk::TextView& textView() { return *m_text; }
    std::string text() const;
    // Shows the text, unless it shows it already (an edit keeps its cursor).
    void setText(const std::string& text);

    sigc::signal<void()> changed;

private:
    void fitLines();

    int m_lines;
    Gtk::ScrolledWindow* m_scroller;
    Gtk::TextView* m_text;
    Gtk::Label* m_placeholder;
};
