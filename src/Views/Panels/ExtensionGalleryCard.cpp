/*
 * Builds the card's widgets once and fills them through update, which the constructor also calls,
 * so the first filling and later ones take the same path. Two inputs meet in refreshInstall: the
 * extension's accent colour, set by update, and the hover value, moved by an animation. Either one
 * changing repaints the install button from both. A press only emits installRequested; the
 * installing is left to whoever listens.
 */
#include "Views/Panels/ExtensionGalleryCard.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Hover.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TextLine.h"
#include "Views/Panels/ExtensionTile.h"

#include <gtkmm/box.h>

ExtensionGalleryCard::ExtensionGalleryCard(const MivoExtension& extension) : m_id(extension.id) {
    set_name("ExtensionGalleryCard");
    setShape(Squircle(12));
    setFills({white(0.018)});
    setHairline(Hairline{0.5, Gradient::solid(white(0.05))});
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 14);
    row->set_margin(14);

    m_tile = Gtk::make_managed<ExtensionTile>(extension.icon);
    row->append(*m_tile);

    auto* text = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    text->set_hexpand(true);
    text->set_valign(Gtk::Align::CENTER);
    m_name = makeTextLine("ExtensionCardName", "mivo-ext-card-name");
    m_tagline = makeTextLine("ExtensionCardTagline", "mivo-ext-card-tagline");
    m_author = makeTextLine("ExtensionCardAuthor", "mivo-ext-card-author");
    text->append(*m_name);
    text->append(*m_tagline);
    text->append(*m_author);
    row->append(*text);

    auto* install = Gtk::make_managed<Gtk::Button>();
    install->set_name("ExtensionCardInstall");
    install->add_css_class("mivo-borderless");
    install->add_css_class("mivo-ext-focusable");
    install->set_valign(Gtk::Align::CENTER);
    m_installFace = Gtk::make_managed<Surface>();
    m_installFace->setShape(Squircle(8));
    auto* label = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 4);
    label->set_margin_start(12);
    label->set_margin_end(12);
    label->set_margin_top(7);
    label->set_margin_bottom(7);
    m_plus = Gtk::make_managed<SymbolView>("plus", 9, Gdk::RGBA());
    // The empty colour is a placeholder; refreshInstall sets the real one before the constructor
    // ends.
    m_plus->set_valign(Gtk::Align::CENTER);
    label->append(*m_plus);
    m_installText = Gtk::make_managed<Gtk::Label>("Install");
    m_installText->add_css_class("mivo-ext-install");
    label->append(*m_installText);
    m_installFace->setChild(label);
    install->set_child(*m_installFace);
    install->signal_clicked().connect([this] { installRequested.emit(); });
    // Each change of the animated value repaints the button, so the hover fades in steps and does
    // not jump.
    m_installLook.changed.connect(sigc::mem_fun(*this, &ExtensionGalleryCard::refreshInstall));
    trackHover(*install, [this](bool inside) {
        m_h = inside;
        m_installLook.animateTo(inside ? 1 : 0, installHoverMotion);
    });
    row->append(*install);
    setChild(row);
    // Has to be last, because it writes to the tile, the labels and the install button made above.
    update(extension);
}

// The accent is stored before the tile and the button are painted, since both take their colours
// from it. The closing refreshInstall is needed because a new accent does not touch the hover
// value and so would not trigger a repaint by itself.
void ExtensionGalleryCard::update(const MivoExtension& extension) {
    m_id = extension.id;
    m_accent = hexToColor(extension.accentHex);
    m_tile->show(extension.icon, m_accent,
                 {Gradient::diagonal({atOpacity(m_accent, 0.22), atOpacity(m_accent, 0.1)})});
    m_name->set_text(extension.name);
    m_tagline->set_text(extension.tagline);
    m_author->set_text("by " + extension.author);
    refreshInstall();
}

// At 0 the text and plus are in the accent colour on a faint fill of it, at opacity 0.12; at 1
// they are white on the full accent. Between the two, ink and fill are mixed by the same value and
// so stay in step. The outline does not depend on the hover.
void ExtensionGalleryCard::refreshInstall() {
    double filled = m_installLook.value();
    Gdk::RGBA ink = mix(m_accent, Gdk::RGBA(1, 1, 1, 1), filled);
    m_installFace->setFills({mix(atOpacity(m_accent, 0.12), m_accent, filled)});
    m_installFace->setHairline(Hairline{0.5, Gradient::solid(atOpacity(m_accent, 0.3))});
    m_plus->setColor(ink);
    // The colour comes from the record, so it is an attribute of the label, not a style rule.
    auto attributes = Pango::AttrList();
    // Pango takes 16-bit channels, from 0 to 65535, which is the range these getters return, so a
    // full channel of 1.0 becomes 65535 and the casts lose nothing.
    auto colour = Pango::Attribute::create_attr_foreground(static_cast<guint16>(ink.get_red_u()),
                                                           static_cast<guint16>(ink.get_green_u()),
                                                           static_cast<guint16>(ink.get_blue_u()));
    attributes.insert(colour);
    // Replaces the label's earlier attributes, so colours from past animation steps do not pile
    // up.
    m_installText->set_attributes(attributes);
}
