/*
 * Lays out a title and a count badge that is built even without a count and shown or hidden by
 * setCount(), so a count can come and go without rebuilding the row.
 */
#include "Views/Panels/SectionHeader.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Surface.h"

#include <gtkmm/label.h>

SectionHeader::SectionHeader(const std::string& title, std::optional<int> count)
    : Gtk::Box(Gtk::Orientation::HORIZONTAL, 8) {
    set_name("SectionHeader");
    auto* caption = Gtk::make_managed<Gtk::Label>(title);
    caption->set_name("SectionHeaderTitle");
    caption->add_css_class("mivo-ext-section");
    append(*caption);
    auto* badge = Gtk::make_managed<Surface>();
    badge->setShape(Squircle(1000));
    badge->setFills({white(0.04)});
    badge->set_valign(Gtk::Align::CENTER);
    m_count = Gtk::make_managed<Gtk::Label>();
    m_count->set_name("SectionHeaderCount");
    m_count->add_css_class("mivo-ext-section-count");
    m_count->set_margin_start(6);
    m_count->set_margin_end(6);
    m_count->set_margin_top(1);
    m_count->set_margin_bottom(1);
    badge->setChild(m_count);
    m_badge = badge;
    append(*badge);
    // Comes last, since setCount() uses m_badge and m_count, which are set just above.
    setCount(count);
}

// Zero is a count and shows as "0"; only an empty optional hides the badge.
void SectionHeader::setCount(std::optional<int> count) {
    m_badge->set_visible(count.has_value());
    if (count)
        m_count->set_text(std::to_string(*count));
}
