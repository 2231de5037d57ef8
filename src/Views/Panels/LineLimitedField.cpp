#include "Views/Panels/LineLimitedField.h"

namespace {
constexpr int padding = 6;
} // namespace

LineLimitedField::LineLimitedField(const std::string& placeholder, int lines) : m_lines(lines) {
    add_css_class("mivo-line-field");
    set_overflow(Gtk::Overflow::HIDDEN);

    m_placeholder = Gtk::make_managed<Gtk::Label>();
    m_placeholder->set_text(placeholder);
    m_placeholder->add_css_class("mivo-line-field-placeholder");
    m_placeholder->set_xalign(0);
    m_placeholder->set_valign(Gtk::Align::START);
    m_placeholder->set_margin_start(padding + 2);
    m_placeholder->set_margin_top(padding);
    m_placeholder->set_can_target(false);
    m_text = Gtk::make_managed<Gtk::TextView>();
    m_text->set_wrap_mode(Gtk::WrapMode::WORD_CHAR);
    m_text->set_accepts_tab(false);
    m_text->set_left_margin(padding + 2);
    m_text->set_right_margin(padding + 2);
    m_text->get_buffer()->signal_changed().connect([this] {
        m_placeholder->set_visible(m_text->get_buffer()->size() == 0);
        changed.emit();
    });
    // As tall as its lines in the font its style gives it in the window.
    m_text->signal_realize().connect(sigc::mem_fun(*this, &LineLimitedField::fitLines));

    m_scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    // Scrolled by the wheel and the cursor, without a scroll bar, whose least height is more than
    // two lines.
    m_scroller->set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::EXTERNAL);
    m_scroller->set_has_frame(false);
    // The padding lies around the lines shown, so a line beyond them never peeks into it.
    m_scroller->set_margin_top(padding);
    m_scroller->set_margin_bottom(padding);
    m_scroller->set_child(*m_text);
    set_child(*m_scroller);

    add_overlay(*m_placeholder);
}

std::string LineLimitedField::text() const {
    return m_text->get_buffer()->get_text().raw();
}

void LineLimitedField::setText(const std::string& text) {
    // The buffer's change shows or hides the placeholder.
    if (this->text() != text)
        m_text->get_buffer()->set_text(text);
}

void LineLimitedField::fitLines() {
    int width = 0, line = 0; // in Pango's units, rounded as the text view rounds its lines
    m_text->create_pango_layout("Ag")->get_size(width, line);
    m_scroller->set_min_content_height(m_lines * PANGO_PIXELS(line));
    m_scroller->set_max_content_height(m_lines * PANGO_PIXELS(line));
}
