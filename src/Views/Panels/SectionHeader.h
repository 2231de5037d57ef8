#pragma once

#include <gtkmm/box.h>
#include <gtkmm/label.h>

#include <optional>
#include <string>

// The caps title over a section of an extensions panel, with its count in a capsule when it has
// one, at the leading edge.
class SectionHeader : public Gtk::Box {
public:
    explicit SectionHeader(const std::string& title, std::optional<int> count = std::nullopt);

    void setCount(std::optional<int> count);

private:
    Gtk::Widget* m_badge;
    Gtk::Label* m_count;
};
