#include "Views/Kit/BannerChrome.h"

#include "Views/Kit/SymbolView.h"

namespace {
Surface* buttonFace(Gtk::Widget& content, std::vector<Paint> fills, int horizontalPadding) {
    // The padding is set as the content's own margins, so it replaces margins the caller gave it,
    // and the face is painted behind it.
    content.set_margin_start(horizontalPadding);
    content.set_margin_end(horizontalPadding);
    content.set_margin_top(5);
    content.set_margin_bottom(5);
    auto* face = Gtk::make_managed<Surface>();
    face->setShape(Squircle(6));
    face->setFills(std::move(fills));
    face->setChild(&content);
    return face;
}

Gtk::Button* borderlessButton(Surface* face) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->add_css_class("mivo-borderless");
    // Keeps the button at its own height in a taller row.
    button->set_valign(Gtk::Align::CENTER);
    button->set_child(*face);
    return button;
}
} // namespace

// The margins count within the cap, so the body gets at most 520 - 2 * 50 = 420.
BannerChrome::BannerChrome() : CappedWidthBin(520, 50, true) {
    m_body = Gtk::make_managed<Surface>();
    m_body->setShape(Squircle(12));
    // The material stands in for the blur behind the fill.
    m_body->setFills({Material::hudWindow, Gdk::RGBA(0.08, 0.08, 0.12, 0.95)});
    m_body->setHairline(
        Hairline{0.5, Gradient::diagonal({Gdk::RGBA(1, 1, 1, 0.05), Gdk::RGBA(1, 1, 1, 0.05)})});
    m_body->setShadows({Shadow{Gdk::RGBA(0, 0, 0, 0.5), 16, 0, 4}});
    m_row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 10);
    m_row->set_margin_start(12);
    m_row->set_margin_end(12);
    m_row->set_margin_top(12);
    m_row->set_margin_bottom(12);
    m_body->setChild(m_row);
    setChild(m_body);
}

void BannerChrome::appendSymbol(const std::string& name, const Gdk::RGBA& colour) {
    auto* symbol = Gtk::make_managed<SymbolView>(name, 12, colour);
    symbol->set_valign(Gtk::Align::CENTER);
    m_row->append(*symbol);
}

Gtk::Label* BannerChrome::pageText(const std::string& text, const char* cssClass) {
    auto* label = Gtk::make_managed<Gtk::Label>();
    // Set as plain text, so markup characters in a page's text show as they are.
    label->set_text(text);
    label->set_ellipsize(Pango::EllipsizeMode::END);
    label->set_single_line_mode(true);
    label->set_xalign(0);
    label->add_css_class(cssClass);
    return label;
}

Gtk::Button* BannerChrome::secondaryButton(const std::string& title) {
    auto* label = Gtk::make_managed<Gtk::Label>(title);
    label->add_css_class("mivo-banner-secondary");
    return borderlessButton(buttonFace(*label, {Gdk::RGBA(1, 1, 1, 0.04)}, 12));
}

Gtk::Button* BannerChrome::primaryButton(Gtk::Widget& content, Gradient gradient, int horizontalPadding) {
    return borderlessButton(buttonFace(content, {std::move(gradient)}, horizontalPadding));
}
