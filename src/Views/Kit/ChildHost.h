#pragma once

#include <gtkmm/widget.h>

// A widget hosting at most one child it does not own; the child is unparented when replaced
// and when the host goes, also when a managed host is finalized before its destructor runs.
class ChildHost : public Gtk::Widget {
public:
    ChildHost();
    ~ChildHost() override;

    void setChild(Gtk::Widget* child);
    Gtk::Widget* child() const { return m_child; }

private:
    Gtk::Widget* m_child = nullptr;
};
