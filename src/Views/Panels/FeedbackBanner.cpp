/*
 * Builds a tinted banner whose kind is settled at construction: it picks the colour, symbol,
 * widget names and CSS class together. Only the text changes later, through setText, so a success
 * and an error need separate banners.
 */
#include "Views/Panels/FeedbackBanner.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/SymbolView.h"

#include <gtkmm/box.h>
#include <gtkmm/label.h>

namespace {
const Gdk::RGBA successColour(0.25, 0.9, 0.55, 1);
} // namespace

FeedbackBanner::FeedbackBanner(Kind kind) {
    bool success = kind == Kind::success;
    set_name(success ? "ImportSuccess" : "ImportError");
    Gdk::RGBA colour = success ? successColour : Palette::systemRed.rgba();
    setShape(Squircle(10));
    setFills({atOpacity(colour, 0.08)});
    // Equal gradient ends make a uniform outline, stronger at 0.2 than the 0.08 fill of the same
    // colour.
    setHairline(Hairline{0.5, Gradient::diagonal({atOpacity(colour, 0.2), atOpacity(colour, 0.2)})});
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    row->set_margin_start(14);
    row->set_margin_end(14);
    row->set_margin_top(10);
    row->set_margin_bottom(10);
    auto* symbol =
        Gtk::make_managed<SymbolView>(success ? "checkmark.circle.fill" : "xmark.circle.fill", 12, colour);
    symbol->set_valign(Gtk::Align::CENTER);
    row->append(*symbol);
    // The reader's description of a failure can be long: it wraps rather than widening the panel.
    m_text = Gtk::make_managed<Gtk::Label>();
    m_text->set_name(success ? "ImportSuccessText" : "ImportErrorText");
    m_text->add_css_class("mivo-ext-feedback");
    m_text->add_css_class(success ? "success" : "error");
    m_text->set_xalign(0);
    m_text->set_hexpand(true);
    m_text->set_wrap(true);
    // Breaks inside a word when it doesn't fit a line, as a long file path may not; wrapping at
    // spaces alone would let such a word force the banner wider.
    m_text->set_wrap_mode(Pango::WrapMode::WORD_CHAR);
    m_text->set_max_width_chars(1);
    row->append(*m_text);
    setChild(row);
}

void FeedbackBanner::setText(const std::string& text) {
    // Plain text, not markup, so characters such as & and < in an error message appear literally.
    m_text->set_text(text);
}

std::string FeedbackBanner::text() const {
    return m_text->get_text();
}
